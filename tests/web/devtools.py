"""Headless chromium driven through its DevTools protocol: Debian's chromium with a fresh
profile, a websocket to its page, and every error its console shows kept."""
import base64
import io
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket
from PIL import Image


class Failure(Exception):
    pass


class Browser:
    """Headless chromium with a fresh profile, driven over its DevTools websocket."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="zorvanel-chromium-")
        self.process = subprocess.Popen(
            ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--disable-extensions", "--remote-debugging-port=0",
             "--user-data-dir=" + self.profile, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 60
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise Failure("chromium did not start its DevTools endpoint")
            time.sleep(0.1)
        port = open(port_file).read().split()[0]
        pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(p for p in pages if p["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=120,
                                                  suppress_origin=True)
        self.next_id = 0
        self.errors = []
        self.events = set()  # the methods of the events seen since it was last cleared
        for domain in ("Page", "Runtime", "Log"):
            self.call(domain + ".enable")

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
            shutil.rmtree(self.profile, ignore_errors=True)

    def send(self, method, **params):
        """Sends a command without waiting for its answer, which is read later and left."""
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))

    def call(self, method, answer_within=120, **params):
        self.send(method, **params)
        deadline = time.monotonic() + answer_within
        while True:
            message = self.receive(deadline, f"{method}: no answer in {answer_within} s")
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message.get("result", {})
            self.note(message)

    def wait_for(self, event, seconds):
        """Takes the browser's messages until it reports the event (see events)."""
        deadline = time.monotonic() + seconds
        while event not in self.events:
            self.note(self.receive(deadline, f"the browser did not report {event} in {seconds} s"))

    def receive(self, deadline, late):
        # A late answer to a call given up on is read later as any other message, and left.
        self.socket.settimeout(max(0.01, deadline - time.monotonic()))
        try:
            return json.loads(self.socket.recv())
        except websocket.WebSocketTimeoutException:
            raise Failure(late) from None

    def note(self, message):
        """Keeps every error the console shows, and which events came."""
        method, params = message.get("method"), message.get("params", {})
        if method:
            self.events.add(method)
        if method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            self.errors.append(f"exception: {text}")
        elif method == "Runtime.consoleAPICalled" and params["type"] in ("error", "assert"):
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            self.errors.append(f"console.{params['type']}: {text}")
        elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
            self.errors.append(f"log: {params['entry']['text']}")

    def evaluate(self, expression):
        """The expression's value; a promise's, once it is settled."""
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        return result["result"].get("value")

    def screenshot(self):
        # Chromium may leave a picture taken as the page navigates unanswered.
        data = self.call("Page.captureScreenshot", answer_within=15, format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")
