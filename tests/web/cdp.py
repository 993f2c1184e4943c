"""A small client of the Chrome DevTools protocol: one page, its commands,
and the events it sends (console messages, exceptions)."""
import base64
import json
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

import websocket


# The page reads keys, not inserted text: the US layout's codes of these.
PUNCTUATION_KEYS = {",": ("Comma", 188), ".": ("Period", 190), "-": ("Minus", 189)}


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for_http(url, timeout):
    end = time.monotonic() + timeout
    while True:
        try:
            with urllib.request.urlopen(url, timeout=2) as response:
                return response.read()
        except urllib.error.HTTPError:
            raise  # the server answers: waiting longer will not change it
        except OSError:
            if time.monotonic() > end:
                raise
            time.sleep(0.1)


class Page:
    """Drives one tab of a headless Chromium started for it alone."""

    def __init__(self, width, height):
        self.profile = tempfile.mkdtemp(prefix="velorin-chromium-")
        self.port = free_port()
        self.process = subprocess.Popen(
            ["chromium", "--headless", "--use-angle=swiftshader", "--no-sandbox",
             "--no-first-run", "--no-default-browser-check", "--disable-extensions",
             "--remote-allow-origins=*", f"--remote-debugging-port={self.port}",
             f"--user-data-dir={self.profile}", f"--window-size={width},{height}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        targets = json.loads(wait_for_http(f"http://127.0.0.1:{self.port}/json/list", 30))
        page = next(t for t in targets if t["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60,
                                              suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.send("Log.enable")
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
        shutil.rmtree(self.profile, ignore_errors=True)

    def post(self, method, params=None):
        """Sends a command without waiting: its number, for answers()."""
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params or {}}))
        return self.next_id

    def answers(self, idents, what, timeout=20):
        """Waits for the answers to the commands numbered `idents`, keeping the
        events that come meanwhile; the results in the same order."""
        results, end = {}, time.monotonic() + timeout
        while len(results) < len(idents):
            self.ws.settimeout(max(0.1, end - time.monotonic()))
            try:
                message = json.loads(self.ws.recv())
            except websocket.WebSocketTimeoutException:
                raise TimeoutError(f"{what}: no answer in {timeout} s") from None
            if message.get("id") in idents:
                if "error" in message:
                    raise RuntimeError(f"{what}: {message['error']}")
                results[message["id"]] = message.get("result", {})
            elif "method" in message:
                self.events.append(message)
            if time.monotonic() > end:
                raise TimeoutError(what)
        return [results[i] for i in idents]

    def send(self, method, params=None, timeout=20):
        return self.answers([self.post(method, params)], method, timeout)[0]

    def pump(self, seconds):
        """Collects events for a while, letting the page run."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.ws.settimeout(max(0.05, end - time.monotonic()))
            try:
                message = json.loads(self.ws.recv())
            except websocket.WebSocketTimeoutException:
                break
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression, timeout=60):
        result = self.send("Runtime.evaluate",
                           {"expression": expression, "returnByValue": True, "awaitPromise": True},
                           timeout)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def screenshot(self):
        """The page's pixels as PNG bytes."""
        return base64.b64decode(self.send("Page.captureScreenshot", {"format": "png"})["data"])

    def mouse(self, kind, x, y, button="left", clicks=1):
        self.send("Input.dispatchMouseEvent",
                  {"type": kind, "x": x, "y": y, "button": button, "clickCount": clicks})

    def click(self, x, y):
        self.mouse("mouseMoved", x, y, button="none", clicks=0)
        self.mouse("mousePressed", x, y)
        self.mouse("mouseReleased", x, y)

    @staticmethod
    def key_events(key, code, key_code, text=None, modifiers=0):
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": key_code, "nativeVirtualKeyCode": key_code,
                "modifiers": modifiers}
        if text:
            down["text"] = text
            down["unmodifiedText"] = text
        up = {"type": "keyUp", "key": key, "code": code, "windowsVirtualKeyCode": key_code,
              "nativeVirtualKeyCode": key_code, "modifiers": modifiers}
        return [down, up]

    def key(self, key, code, key_code, text=None, modifiers=0):
        for event in self.key_events(key, code, key_code, text, modifiers):
            self.send("Input.dispatchKeyEvent", event)

    def keys_at_once(self, *presses, timeout=20):
        """Types several keys as a fast typist does: all sent before the first
        is answered, so the page meets them without running in between."""
        idents = [self.post("Input.dispatchKeyEvent", event)
                  for press in presses for event in self.key_events(*press)]
        self.answers(idents, "Input.dispatchKeyEvent", timeout)

    def type_text(self, text):
        for ch in text:
            if ch.isalpha() and ch.isascii():
                self.key(ch, "Key" + ch.upper(), ord(ch.upper()), ch)
            elif ch.isdigit():
                self.key(ch, "Digit" + ch, ord(ch), ch)
            elif ch in PUNCTUATION_KEYS:
                self.key(ch, *PUNCTUATION_KEYS[ch], ch)
            else:
                self.send("Input.insertText", {"text": ch})

    def console_errors(self):
        errors = []
        for event in self.events:
            method, params = event["method"], event.get("params", {})
            if method == "Runtime.exceptionThrown":
                errors.append(json.dumps(params.get("exceptionDetails", {}))[:400])
            elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
                errors.append(" ".join(str(a.get("value", a.get("description", "")))
                                       for a in params.get("args", [])))
            elif method == "Log.entryAdded" and params.get("entry", {}).get("level") == "error":
                errors.append(params["entry"].get("text", ""))
        return errors

    def console_lines(self):
        return [" ".join(str(a.get("value", a.get("description", ""))) for a in e["params"].get("args", []))
                for e in self.events if e["method"] == "Runtime.consoleAPICalled"]


def shot(page, x, y, width, height, scale=1.0):
    """A part of the page's pixels, decoded (scaled down for a quick look)."""
    from png import Image
    data = page.send("Page.captureScreenshot",
                     {"format": "png", "clip": {"x": x, "y": y, "width": width, "height": height,
                                                "scale": scale}})["data"]
    return Image(base64.b64decode(data))


def png_size(data):
    """Width and height from a PNG's header; ValueError for anything else."""
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG")
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
