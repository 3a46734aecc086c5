"""The site as a phone keeps it: the web app manifest's fields, and the service worker's copy, from
which the page opens and plays with the network cut."""
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

from devtools import Failure

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "serve-web")

# What a launcher reads in the manifest.
MANIFEST = {
    "name": "زورفانيل",
    "short_name": "زورفانيل",
    "lang": "ar",
    "dir": "rtl",
    "display": "standalone",
    "start_url": "./",
}
ICONS = {("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")}


def check_manifest(browser):
    """The page links its manifest, which says what a phone's home screen shows."""
    text = browser.evaluate(
        "(async () => { const link = document.querySelector('link[rel=manifest]');"
        " return link ? await (await fetch(link.href)).text() : null; })()")
    if text is None:
        raise Failure("the page links no manifest")
    manifest = json.loads(text)
    for field, value in MANIFEST.items():
        if manifest.get(field) != value:
            raise Failure(f"the manifest's {field} is {manifest.get(field)!r}, not {value!r}")
    if not manifest.get("theme_color"):
        raise Failure("the manifest names no theme colour")
    icons = {(i.get("sizes"), i.get("purpose", "any")) for i in manifest.get("icons", [])}
    if not ICONS <= icons:
        raise Failure(f"the manifest's icons are {sorted(icons)}, not {sorted(ICONS)}")
    for icon in manifest["icons"]:
        size = browser.evaluate(
            f"(async () => {{ const b = await createImageBitmap(await (await fetch("
            f"{json.dumps(icon['src'])})).blob()); return b.width + 'x' + b.height; }})()")
        if size != icon["sizes"]:
            raise Failure(f"the icon {icon['src']} is {size}, not {icon['sizes']}")
    return manifest


def wait_until_kept(browser):
    """Waits until the service worker controls the page and keeps the site; returns what it
    keeps."""
    kept = browser.evaluate(
        "(async () => { await navigator.serviceWorker.ready;"
        " for (let i = 0; i < 100 && !navigator.serviceWorker.controller; ++i)"
        "   await new Promise((done) => setTimeout(done, 100));"
        " const names = await caches.keys();"
        " if (!navigator.serviceWorker.controller || names.length !== 1) return null;"
        " const cache = await caches.open(names[0]);"
        " return (await cache.keys()).map((r) => new URL(r.url).pathname); })()")
    if not kept:
        raise Failure("the service worker does not keep the site")
    for path in ("/", "/zorvanel.js", "/zorvanel.wasm", "/start.js", "/zorvanel.css"):
        if path not in kept:
            raise Failure(f"the service worker does not keep {path}: {kept}")
    return kept


class OwnSite:
    """The site served by a server of its own, on an address of its own, which can be stopped:
    then the network is cut for the page and for its service worker alike, as for a phone
    without a signal."""

    def __init__(self, folder):
        self.server = subprocess.Popen(["/usr/bin/python3", "-u", SERVE, folder],
                                       stdout=subprocess.PIPE, text=True)
        found = re.search(r"http://127\.0\.0\.1:\d+/", self.server.stdout.readline())
        if not found:
            self.cut()
            raise Failure(f"the site in {folder} could not be served")
        self.url = found.group(0)

    def cut(self):
        self.server.terminate()
        self.server.wait(timeout=10)


def replaced_on_next_visit(browser, site, open_page):
    """A new site replaces the kept one on the next visit: a copy of the site is kept, then
    changed as a new build changes it (a file, and so the worker's version); open_page(url)
    visits it again, after which the page runs the new site and the worker keeps it alone."""
    marker = "window.zorvanelNextBuild = true;"  # the page runs the new site once it is set
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, "site")
        shutil.copytree(site, copy)
        own = OwnSite(copy)
        try:
            open_page(own.url)
            wait_until_kept(browser)
            with open(os.path.join(copy, "start.js"), "a") as script:
                script.write("\n" + marker + "\n")
            worker = os.path.join(copy, "service-worker.js")
            text = open(worker).read()
            old = re.search(r"const version = '([^']+)'", text).group(1)
            new = "next" + old[4:]
            with open(worker, "w") as changed:
                changed.write(text.replace(old, new))
            open_page(own.url)
            deadline = time.monotonic() + 60
            while True:
                try:
                    now = browser.evaluate(
                        "(async () => [await caches.keys(), window.zorvanelNextBuild === true])()")
                except Failure:
                    now = None  # the page loading again
                if now and now[0] == ["zorvanel-" + new] and now[1]:
                    return
                if time.monotonic() > deadline:
                    raise Failure(f"the next visit did not replace the kept site: {now}")
                time.sleep(0.5)
        finally:
            own.cut()
