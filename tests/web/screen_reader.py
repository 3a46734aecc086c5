"""What a screen reader meets in Zorvanel's web page, read from chromium's accessibility tree
through the DevTools protocol, and one whole game played through that tree alone: each button
found there by its role and name, given the focus and activated with Enter, as a screen reader
does, without the canvas.

The names and roles are those the Linux accessibility test (tests/ui/accessibility_test.cpp)
asserts: a window is a dialog named by its title, a button is a button named by its text, and a
label is text (chromium's StaticText) whose name is the label's text.
"""
import time

from devtools import Failure

# The action that turns Qt's accessibility on, offered first in every window.
ENABLE = "تفعيل قارئ الشاشة"

# What each window of a game of 45 (YNYYNYN) offers: its title, and texts and buttons in it.
START = ("Zorvanel", ["هل تريدنى أن أعرف ما يدور فى ذهنك  ؟",
                      "فكر فى رقم من   0  إلى   90   ثم أضغط الزر"], ["ابدأ اللعبة"])
PAGES = {
    1: ("صفحه1من 7", ["هل رقمك موجود ضمن هذه الأرقام ؟", "45"], ["نعم", "لا"]),
    2: ("صفحه 2 من 7", ["هل رقمك موجود ضمن هذه الأرقام ؟"]
        + "2 3 6 7 10 11 14 15 18 19 22 23 26 27 30 31 34 35 38 39 42 43 46 47 50 51 54 55 58 59 "
          "62 63 66 67 70 71 74 75 78 79 82 83 86 87".split(), ["نعم", "لا"]),
    3: ("صفحه 3 من 7", [], ["نعم", "لا"]),
    4: ("صفحه 4 من 7", [], ["نعم", "لا"]),
    5: ("صفحه 5 من 7", [], ["نعم", "لا"]),
    6: ("صفحه 6 من 7", ["من  32  إلى  63"], ["نعم", "لا"]),
    7: ("صفحه 7 من 7", ["هل رقمك يقع ضمن الأرقام ", "من  64  إلى  90"], ["نعم", "لا"]),
}
RESULT = ("إليك الرقم", ["رقمك هو", "45"], ["صح", "خطأ", "تانى", "خروج"])
FAREWELL = ("Zorvanel",
            ["المهندس Varnesh يحيكم ويتمنى لكم وقتاً ممتعاً مع هذا البرنامج"], ["خروج"])


def spoken(text):
    """A text as the tree gives it: the page collapses runs of blanks, and trims the ends."""
    return " ".join(text.split())


class Reader:
    """A screen reader's view of the page, through chromium's accessibility tree."""

    def __init__(self, browser):
        self.browser = browser
        browser.call("Accessibility.enable")
        browser.call("DOM.enable")

    def nodes(self):
        return [n for n in self.browser.call("Accessibility.getFullAXTree")["nodes"]
                if not n.get("ignored")]

    @staticmethod
    def role(node):
        return node["role"]["value"]

    @staticmethod
    def name(node):
        return spoken(node.get("name", {}).get("value", ""))

    def summary(self):
        return ", ".join(f'{self.role(n)} "{self.name(n)}"' for n in self.nodes()
                         if self.role(n) not in ("none", "generic", "InlineTextBox"))

    def find(self, role, name, nodes=None):
        for node in nodes if nodes is not None else self.nodes():
            if self.role(node) == role and self.name(node) == spoken(name):
                return node
        return None

    def wait_for(self, role, name, timeout=20):
        deadline = time.monotonic() + timeout
        while True:
            node = self.find(role, name)
            if node is not None:
                return node
            if time.monotonic() > deadline:
                raise Failure(f'no {role} "{name}" in the accessibility tree; it holds: '
                              f"{self.summary()}")
            time.sleep(0.2)

    def activate(self, node):
        """Focus on the element, then Enter, as a screen reader's activation does."""
        self.browser.call("DOM.focus", backendNodeId=node["backendDOMNodeId"])
        for kind in ("keyDown", "keyUp"):
            self.browser.call("Input.dispatchKeyEvent", type=kind, key="Enter", code="Enter",
                              text="\r" if kind == "keyDown" else "",
                              windowsVirtualKeyCode=13, nativeVirtualKeyCode=13)

    def focused(self):
        """The focused element's tag, text and the name of the window (dialog) it stands in."""
        return self.browser.evaluate(
            "(() => { const e = document.activeElement;"
            " const d = e && e.closest('[role=dialog]');"
            " return [e ? e.tagName : '', e ? e.textContent : '',"
            " d ? d.getAttribute('aria-label') : null]; })()")

    def duplicate_ids(self):
        return self.browser.evaluate(
            "(() => { const ids = [...document.querySelectorAll('[id]')].map(e => e.id);"
            " return [...new Set(ids.filter((id, i) => ids.indexOf(id) !== i))]; })()")

    def inside(self, title):
        """The nodes of the window (dialog) named title, once it is in the tree."""
        dialog = self.wait_for("dialog", title)
        nodes = {n["nodeId"]: n for n in self.nodes()}
        found, todo = [], list(dialog.get("childIds", []))
        while todo:
            node = nodes.get(todo.pop(0))
            if node is not None:
                found.append(node)
                todo.extend(node.get("childIds", []))
        return found

    def check_window(self, title, texts, buttons, focus=None):
        """The window is in the tree by its name with its texts and buttons, and the page's
        focus is on its button focus (the window took the focus as it appeared). Returns the
        window's nodes."""
        nodes = self.inside(title)
        for text in texts:
            if self.find("StaticText", text, nodes) is None:
                raise Failure(f'window "{title}": no text "{spoken(text)}" in the tree')
        for button in buttons:
            if self.find("button", button, nodes) is None:
                raise Failure(f'window "{title}": no button "{button}" in the tree')
        if focus is not None:
            deadline = time.monotonic() + 5
            while True:
                tag, text, window = self.focused()
                if tag == "BUTTON" and spoken(text) == spoken(focus) and window == title:
                    break
                if time.monotonic() > deadline:
                    raise Failure(f'window "{title}": the page\'s focus is on {tag} "{text}" in '
                                  f'"{window}", not on the button "{focus}"')
                time.sleep(0.1)
        return nodes


def play_by_reader(browser):
    """Turns the accessibility on from the tree, then plays a game of 45 through it alone.
    Returns the tree with the start window shown, before and after."""
    reader = Reader(browser)
    before = reader.summary()
    offered = [n for n in reader.nodes() if reader.role(n) in ("button", "textbox")]
    if not offered or reader.name(offered[0]) != ENABLE:
        raise Failure(f'the first thing offered is not the button "{ENABLE}": {before}')
    reader.activate(offered[0])
    title, texts, buttons = START
    window = reader.check_window(title, texts, buttons, focus="ابدأ اللعبة")
    after = reader.summary()
    twice = reader.duplicate_ids()
    if twice:
        raise Failure(f"elements of the page share an id: {twice}")

    reader.activate(reader.find("button", "ابدأ اللعبة", window))
    for page, answer in enumerate("YNYYNYN", start=1):
        title, texts, buttons = PAGES[page]
        # Every window that appears takes the focus on its first button (no on page 2).
        window = reader.check_window(title, texts, buttons,
                                     focus="لا" if page == 2 else "نعم")
        reader.activate(reader.find("button", "نعم" if answer == "Y" else "لا", window))
    title, texts, buttons = RESULT
    window = reader.check_window(title, texts, buttons)
    reader.activate(reader.find("button", "خروج", window))
    title, texts, _ = FAREWELL
    reader.check_window(title, texts, [])
    browser.call("Accessibility.disable")
    return before, after
