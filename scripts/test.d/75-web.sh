#!/usr/bin/env bash
# The web page: builds it with scripts/build-web (Qt for WebAssembly from its cache, built once
# when missing) and runs the game library's tests built for WebAssembly under node, then serves the
# site on 127.0.0.1 and plays it in headless chromium through the DevTools protocol at a laptop's
# and a phone's viewport (tests/web/play_in_browser.py), keeping a screenshot of every window in
# docs/screenshots/web/.
# Called as `bash 75-web.sh ROOT BUILD`; the Linux build is not used.
set -euo pipefail
root=${1:?ROOT}
source "$root/scripts/deps.sh"
zorvanel_install_missing chromium python3-websocket python3-pil

source "$root/scripts/checks.sh"
began=$SECONDS
# The game library's tests run under node where the site is built (a Debian 13 root on an
# older release).
"$root/scripts/build-web" --test ||
    fail "the site did not build, or the game library's tests failed under node (output above)"
echo "75-web: site built and the game library's tests passed in $((SECONDS - began)) s"

/usr/bin/python3 "$root/scripts/serve-web" "$root/build-web/site" >"$work/server" 2>&1 &
server=$!
started+=("$server")
url=
for _ in $(seq 100); do
    url=$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$work/server" || true)
    [ -n "$url" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$url" ]; then
    cat "$work/server" >&2
    fail "the site could not be served"
fi

played=$SECONDS
/usr/bin/python3 "$root/tests/web/play_in_browser.py" "$url" "$root/docs/screenshots/web" \
    "$root/build-web/site" ||
    fail "the page did not play as it should in chromium (the line above says what)"
echo "75-web: played in $((SECONDS - played)) s; the whole check took $((SECONDS - began)) s"
