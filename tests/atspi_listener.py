#!/usr/bin/python3
"""A small assistive-technology client, as every screen reader is: it tells
the toolkits on the session's accessibility bus that a screen reader runs and
subscribes to the events one takes (focus, states, texts, names). Qt talks to
the bus only while such a client is there.
usage: atspi_listener.py LOG   (writes "listening" first, then one line per event)"""
import os
import sys

import pyatspi
from gi.repository import Gio, GLib

log = open(sys.argv[1], "w", buffering=1)

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
              GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
              None, Gio.DBusCallFlags.NONE, -1, None)


def on_event(event):
    # Asking back for the source's name and role, as a screen reader does,
    # is part of the traffic a toolkit must survive.
    try:
        what = f"{event.source.getRoleName()} '{event.source.name}'"
    except Exception as e:  # the source may be gone by now
        what = f"({type(e).__name__})"
    log.write(f"{event.type} {what} {event.detail1}\n")


for kind in ("focus:", "window:activate", "object:state-changed", "object:text-changed",
             "object:text-caret-moved", "object:property-change:accessible-name",
             "object:property-change:accessible-description", "object:children-changed",
             "object:selection-changed"):
    pyatspi.Registry.registerEventListener(on_event, kind)


def on_key(event):
    # Heard as a screen reader hears a key: the registry passes it on before
    # it tells the program to go on with it. Never consumed.
    log.write(f"key: {'press' if event.type == pyatspi.KEY_PRESSED_EVENT else 'release'} {event.hw_code}\n")
    return False


# Keys too, where the command asks (HIRAMEKI_AT_KEYS=1): a key's release can
# then wait until the program's press has been passed on.
if os.environ.get("HIRAMEKI_AT_KEYS") == "1":
    pyatspi.Registry.registerKeystrokeListener(on_key, mask=pyatspi.allModifiers(),
                                               kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
                                               synchronous=True, preemptive=False)
log.write("listening\n")
pyatspi.Registry.start()
