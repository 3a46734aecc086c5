"""What a screen reader meets in Zorvanel's web page, read from chromium's accessibility tree
through the DevTools protocol, and one whole game played through that tree alone: each button
found there by its role and name, given the focus and activated with Enter, as a screen reader
does, without the canvas.

The names and roles are those the Linux accessibility test (tests/ui/accessibility_test.cpp)
asserts: a window is a dialog named by its title, a button is a button named by its text, and a
label is text (chromium's StaticText) whose name is the label's text.
"""
import os
import sys
import time

from devtools import Failure

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import design  # noqa: E402

# The action that turns Qt's accessibility on, offered first in every window.
ENABLE = "تفعيل قارئ الشاشة"

# The game played through the tree: 45, told honestly.
NUMBER = 45


def windows_of_game(number):
    """(name, texts, buttons, focused button) of each window a game for number shows, in turn:
    a window is named by its title, its texts are its labels, its buttons their captions."""
    yes_no = [design.YES_CAPTION, design.NO_CAPTION]
    answers = design.answers(number)
    yield (design.START.title, design.START_TEXTS, [design.START_CAPTION], design.START_CAPTION)
    for index in range(1, 8):
        first = design.YES_CAPTION if design.opens_on_yes(index) else design.NO_CAPTION
        yield design.page(index).title, design.page_texts(index), yes_no, first
    yield (design.RESULT.title, design.result_texts(answers),
           [design.CORRECT_CAPTION, design.WRONG_CAPTION, design.AGAIN_CAPTION,
            design.EXIT_CAPTION], design.CORRECT_CAPTION)
    yield design.FAREWELL_NAME, [design.GREETING], [], None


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
        """The focused element's tag, text and the name of the window (dialog) it stands in;
        the windows stand in a shadow tree of the page."""
        return self.browser.evaluate(
            "(() => { let e = document.activeElement;"
            " while (e && e.shadowRoot && e.shadowRoot.activeElement)"
            "   e = e.shadowRoot.activeElement;"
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
    """Turns the accessibility on from the tree, then plays a game through it alone. Returns
    the tree with the start window shown, before and after."""
    reader = Reader(browser)
    before = reader.summary()
    offered = [n for n in reader.nodes() if reader.role(n) in ("button", "textbox")]
    if not offered or reader.name(offered[0]) != ENABLE:
        raise Failure(f'the first thing offered is not the button "{ENABLE}": {before}')
    reader.activate(offered[0])
    answers = design.answers(NUMBER)
    after = None
    for index, (title, texts, buttons, focus) in enumerate(windows_of_game(NUMBER)):
        # Every window that appears takes the focus on its first button.
        window = reader.check_window(title, texts, buttons, focus)
        if after is None:
            after = reader.summary()
            twice = reader.duplicate_ids()
            if twice:
                raise Failure(f"elements of the page share an id: {twice}")
        if index == 0:
            button = design.START_CAPTION
        elif index <= 7:
            yes = answers[index - 1] == "Y"
            button = design.YES_CAPTION if yes else design.NO_CAPTION
        elif index == 8:
            button = design.EXIT_CAPTION
        else:
            break
        reader.activate(reader.find("button", button, window))
    browser.call("Accessibility.disable")
    return before, after
