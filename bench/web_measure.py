#!/usr/bin/python3
"""Zorvanel's page against a bare Qt-for-WebAssembly page (one label, one button) built and
served the same way, in headless chromium from 127.0.0.1, the two pages taking turns: the
bytes each transfers, compressed as the server sends them, and the time from navigation to the
first frame the browser puts on screen with a window in it (from its screencast). Measured
twice: unthrottled at a laptop's viewport, and at a phone's under DevTools' emulation of a
fast 4G link with a CPU four times slower. A first visit comes with nothing kept (no HTTP
cache, no service worker); a second visit, right after one, opens the copy the page's service
worker kept. Prints a Markdown table.

    web_measure.py ZORVANEL_URL BARE_URL [RUNS]
"""
import base64
import io
import os
import statistics
import sys
import time
import urllib.parse

from PIL import Image, ImageStat

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from devtools import Browser  # noqa: E402
from kept_site import wait_until_kept  # noqa: E402

LAPTOP = {"width": 1366, "height": 768, "deviceScaleFactor": 1, "mobile": False}
PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}
# DevTools' fast 4G: about 9 Mbit/s down, 1.5 up, 170 ms round trip; bytes per second.
FAST_4G = {"latency": 170, "downloadThroughput": 9e6 / 8, "uploadThroughput": 1.5e6 / 8}
CONDITIONS = (
    ("unthrottled, laptop", LAPTOP, None, 1),
    ("phone, fast 4G, CPU 4× slower", PHONE, FAST_4G, 4),
)


# Between two loads the tab shows a black page, which no window's light grey can be taken for.
BLACK = "data:text/html,<body style='background:black'>"


def window_in(frame):
    """Whether a window's light grey fills the middle of a frame (the page is dark before)."""
    image = Image.open(io.BytesIO(base64.b64decode(frame))).convert("L")
    width, height = image.size
    middle = image.crop((width // 2 - 2, height // 2 - 2, width // 2 + 3, height // 2 + 3))
    return ImageStat.Stat(middle).mean[0] > 200


def watch_frames(browser):
    """Keeps the time of every frame the browser puts on screen while a screencast runs, with
    whether it shows a window: the moment a window is seen, without asking the page for a new
    frame as a screenshot would (which waits while the page is busy after drawing)."""
    noted = browser.note

    def note(message):
        if message.get("method") == "Page.screencastFrame":
            params = message["params"]
            browser.frames.append((params["metadata"]["timestamp"], window_in(params["data"])))
            browser.send("Page.screencastFrameAck", sessionId=params["sessionId"])
        noted(message)

    browser.note = note


def forget(browser, url):
    """Nothing of the site kept: its service worker and the copy it keeps removed."""
    parts = urllib.parse.urlsplit(url)
    browser.call("Storage.clearDataForOrigin", origin=f"{parts.scheme}://{parts.netloc}",
                 storageTypes="service_workers,cache_storage")


def load(browser, url):
    """Loads url; returns the bytes transferred and the seconds from navigation to the first
    frame on screen with a window in it."""
    browser.call("Page.navigate", url=BLACK)
    time.sleep(0.3)  # the black page on screen
    browser.received = {}
    browser.frames = []
    browser.call("Page.startScreencast", format="png", maxWidth=120, maxHeight=240)
    started = time.time()
    browser.call("Page.navigate", url=url)
    deadline = time.monotonic() + 180
    while not any(window for _, window in browser.frames):
        browser.note(browser.receive(deadline, f"{url}: no window drawn in three minutes"))
    browser.call("Page.stopScreencast")
    elapsed = next(when for when, window in browser.frames if window) - started
    time.sleep(0.5)  # the last responses' events
    browser.call("Runtime.evaluate", expression="0")
    return sum(browser.received.values()), elapsed


def visits(browser, url):
    """A first visit with nothing kept, then a second one from the kept copy."""
    forget(browser, url)
    browser.call("Network.setCacheDisabled", cacheDisabled=True)
    first = load(browser, url)
    wait_until_kept(browser)
    second = load(browser, url)
    return first, second


def measure(browser, pages, runs, viewport, network, slowdown):
    browser.call("Emulation.setDeviceMetricsOverride", **viewport)
    browser.call("Emulation.setTouchEmulationEnabled", enabled=viewport["mobile"])
    browser.call("Emulation.setCPUThrottlingRate", rate=slowdown)
    browser.call("Network.emulateNetworkConditions", offline=False,
                 **(network or {"latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}))
    results = {name: [] for name in pages}
    for _ in range(runs):
        for name, url in pages.items():
            results[name].append(visits(browser, url))
    return results


def main():
    pages = {"bare": sys.argv[2], "zorvanel": sys.argv[1]}
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    browser = Browser()
    noted = browser.note

    def note(message):
        if message.get("method") == "Network.loadingFinished":
            params = message["params"]
            browser.received[params["requestId"]] = params["encodedDataLength"]
        noted(message)

    browser.note = note
    watch_frames(browser)
    browser.received = {}
    measured = []
    try:
        browser.call("Network.enable")
        load(browser, pages["bare"])  # warms the machine's own caches, not the browser's
        for condition, viewport, network, slowdown in CONDITIONS:
            measured.append(
                (condition, measure(browser, pages, runs, viewport, network, slowdown)))
    finally:
        browser.close()

    def seconds(values):
        return f"{statistics.median(values):.2f} s ({min(values):.2f}–{max(values):.2f} s)"

    print(f"| condition | page | transferred (compressed) | first visit: navigation to first "
          f"window drawn, median of {runs} (range) | second visit, from the kept copy |")
    print("|---|---|---|---|---|")
    for condition, results in measured:
        median = {}
        for name in pages:
            sent = statistics.median(first[0] for first, _ in results[name])
            first = [first[1] for first, _ in results[name]]
            second = [second[1] for _, second in results[name]]
            median[name] = (sent, statistics.median(first), statistics.median(second))
            label = "bare Qt page" if name == "bare" else "Zorvanel"
            print(f"| {condition} | {label} | {sent / 1e6:.2f} MB | {seconds(first)} | "
                  f"{seconds(second)} |")
        ratios = [median["zorvanel"][i] / median["bare"][i] for i in range(3)]
        print(f"| {condition} | **ratio** | **{ratios[0]:.2f}** | **{ratios[1]:.2f}** | "
              f"**{ratios[2]:.2f}** |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
