#!/usr/bin/python3
"""Zorvanel's page against a bare Qt-for-WebAssembly page (one label, one button) built and
served the same way: the bytes each transfers, compressed as the server sends them, and the time
from navigation to its first window drawn, in headless chromium from 127.0.0.1, the two pages
taking turns, the browser's cache off. Prints a Markdown section.

    web_measure.py ZORVANEL_URL BARE_URL [RUNS]
"""
import base64
import io
import os
import statistics
import sys
import time

from PIL import Image, ImageStat

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from devtools import Browser, Failure  # noqa: E402

VIEWPORT = (1366, 768)


def drawn(browser):
    """Whether a window's light grey fills the middle of the page (the page is dark before)."""
    x, y = VIEWPORT[0] / 2 - 10, VIEWPORT[1] / 2 - 10
    data = browser.call("Page.captureScreenshot", format="png",
                        clip={"x": x, "y": y, "width": 20, "height": 20, "scale": 1})["data"]
    image = Image.open(io.BytesIO(base64.b64decode(data))).convert("L")
    return ImageStat.Stat(image).mean[0] > 200


def load(browser, url):
    """Loads url afresh; returns the bytes transferred and the seconds until a window shows."""
    browser.call("Page.navigate", url="about:blank")
    browser.received = {}
    started = time.monotonic()
    browser.call("Page.navigate", url=url)
    while True:
        try:
            if drawn(browser):
                break
        except Failure:
            pass  # no page to take a picture of while the navigation commits
        if time.monotonic() - started > 120:
            raise Failure(f"{url}: no window drawn in two minutes")
        time.sleep(0.02)
    elapsed = time.monotonic() - started
    time.sleep(0.5)  # the last responses' events
    browser.call("Runtime.evaluate", expression="0")
    return sum(browser.received.values()), elapsed


def main():
    zorvanel, bare = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    browser = Browser()
    noted = browser.note

    def note(message):
        if message.get("method") == "Network.loadingFinished":
            params = message["params"]
            browser.received[params["requestId"]] = params["encodedDataLength"]
        noted(message)

    browser.note = note
    browser.received = {}
    try:
        browser.call("Network.enable")
        browser.call("Network.setCacheDisabled", cacheDisabled=True)
        browser.call("Emulation.setDeviceMetricsOverride", width=VIEWPORT[0],
                     height=VIEWPORT[1], deviceScaleFactor=1, mobile=False)
        results = {"zorvanel": [], "bare": []}
        load(browser, bare)  # warms the machine's own caches, not the browser's
        for _ in range(runs):
            for name, url in (("bare", bare), ("zorvanel", zorvanel)):
                results[name].append(load(browser, url))
    finally:
        browser.close()

    def median(name, index):
        return statistics.median(r[index] for r in results[name])

    bytes_ratio = median("zorvanel", 0) / median("bare", 0)
    time_ratio = median("zorvanel", 1) / median("bare", 1)
    print("| page | transferred (compressed) | navigation to first window drawn, median "
          f"of {runs} (range) |")
    print("|---|---|---|")
    for name in ("bare", "zorvanel"):
        times = [r[1] for r in results[name]]
        print(f"| {'bare Qt page' if name == 'bare' else 'Zorvanel'} | "
              f"{median(name, 0) / 1e6:.2f} MB | {median(name, 1):.2f} s "
              f"({min(times):.2f}–{max(times):.2f} s) |")
    print(f"| **ratio** | **{bytes_ratio:.2f}** | **{time_ratio:.2f}** |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
