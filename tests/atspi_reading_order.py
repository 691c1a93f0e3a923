#!/usr/bin/python3
"""Reads a window of a program through AT-SPI as a screen reader's review
reads it: every object below the window's frame in the order of the tree
(depth first), one line each, "role: name". Containers without a name of
their own (the client area's filler, the menu bar's panel) are walked
through; hidden objects are left out, as a screen reader leaves them.
usage: atspi_reading_order.py PROGRAM_NAME WINDOW_TITLE"""
import sys

import pyatspi

program, title = sys.argv[1], sys.argv[2]


def frame():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != program:
            continue
        for window in app:
            if window is not None and window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
    return None


def walk(node):
    for child in node:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        role = child.getRoleName()
        if child.name or child.childCount == 0:
            print(f"{role}: {child.name}")
        # A menu's items are read when it opens, a list's when it drops down.
        if role not in ("menu item", "combo box"):
            walk(child)


window = frame()
if window is None:
    sys.exit(f"no showing window titled {title} of {program}")
walk(window)
