"""Waiting for what a program shows, for the checks that play it as a person would
(tests/wm/window_manager_test.py, tests/windows/play_under_wine.py)."""

import time


class Failure(Exception):
    """What a check saw go wrong, said in a line."""


def wait_for(what, probe, timeout, poll):
    """Calls probe until it returns something true, and returns that; fails after timeout
    seconds with what probe last saw (probe returns (result, seen)), looking every poll
    seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result, seen = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {timeout:.0f} s; last seen: {seen}")
        time.sleep(poll)
