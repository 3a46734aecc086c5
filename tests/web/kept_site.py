"""The site as a phone keeps it: the web app manifest's fields, and the service worker's copy, from
which the page opens and plays with the network cut."""
import json
import os
import re
import subprocess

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
