#!/usr/bin/python3
"""What the Windows installer leaves in a Wine prefix, read as Windows keeps
it: the files under drive_c, the Start-menu shortcut's target (from the .lnk
itself) and the registry as regedit exports it.

usage: check_windows_install.py PREFIX snapshot FILE    record files and keys
       check_windows_install.py PREFIX installed VERSION
       check_windows_install.py PREFIX removed FILE     nothing left beyond FILE
"""
import json
import os
import struct
import subprocess
import sys
import tempfile

import pefile

prefix, mode = sys.argv[1:3]
drive_c = os.path.join(prefix, "drive_c")
WINE = "/usr/lib/wine/wine64"
INSTALL_DIR = "Program Files/Hirameki Trio"
PROGRAM = INSTALL_DIR + "/bin/Hirameki.exe"
START_MENU = "ProgramData/Microsoft/Windows/Start Menu/Programs/ひらめきトリオ"
ROOTS = ("HKEY_LOCAL_MACHINE\\Software", "HKEY_CURRENT_USER\\Software")
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def windows_path(path):
    return "C:\\" + path.replace("/", "\\")


def files():
    found = set()
    for top, _, names in os.walk(drive_c):
        for name in names:
            found.add(os.path.relpath(os.path.join(top, name), drive_c))
    # Where any program's run leaves its traces.
    return {f for f in found if "/Temp/" not in f and not f.startswith("windows/temp/")}


def registry():
    """{key: {value name: value}} of ROOTS; string values as text, others raw."""
    keys = {}
    with tempfile.TemporaryDirectory() as work:
        for n, root in enumerate(ROOTS):
            out = os.path.join(work, "%d.reg" % n)
            subprocess.run([WINE, "regedit", "/E", "Z:" + out, root], check=True, capture_output=True)
            with open(out, encoding="utf-16") as f:
                text = f.read().replace("\\\n  ", "")
            key = None
            for line in text.splitlines():
                if line.startswith("[") and line.endswith("]"):
                    key = line[1:-1]
                    keys[key] = {}
                elif key and line.startswith(("\"", "@")):
                    name, _, value = line.partition("=") if line.startswith("@") else _value_line(line)
                    if value.startswith("\"") and value.endswith("\""):
                        value = value[1:-1].replace("\\\"", "\"").replace("\\\\", "\\")
                    keys[key][name.strip("\"")] = value
    # Wine fills in the network cards when a program first asks.
    return {k: v for k, v in keys.items() if "\\Windows NT\\CurrentVersion\\NetworkCards" not in k}


def _value_line(line):
    # "name"=value, where the name may hold escaped quotes.
    i = 1
    while line[i] != "\"":
        i += 2 if line[i] == "\\" else 1
    return line[1:i].replace("\\\"", "\"").replace("\\\\", "\\"), "=", line[i + 2:]


def shortcut_target(path):
    """The local path a Shell Link (.lnk) points at, from its LinkInfo."""
    with open(path, "rb") as f:
        data = f.read()
    if struct.unpack_from("<I", data)[0] != 0x4C:
        return None
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & 0x1:  # HasLinkTargetIDList
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if not flags & 0x2:  # HasLinkInfo
        return None
    info = data[at:at + struct.unpack_from("<I", data, at)[0]]
    header, info_flags, _, base, _, suffix = struct.unpack_from("<IIIIII", info, 4)
    if not info_flags & 0x1:  # VolumeIDAndLocalBasePath
        return None
    if header >= 0x24:
        base_w, suffix_w = struct.unpack_from("<II", info, 28)
        return _utf16z(info, base_w) + _utf16z(info, suffix_w)
    # The ANSI form, in the system's code page: enough for an ASCII path.
    return (info[base:info.index(b"\0", base)] + info[suffix:info.index(b"\0", suffix)]).decode("latin-1")


def _utf16z(data, at):
    end = at
    while at and data[end:end + 2] != b"\0\0":
        end += 2
    return data[at:end].decode("utf-16-le")


def uninstall_entries(keys):
    # A 32-bit installer writes the 32-bit view, which 64-bit Windows keeps
    # under WOW6432Node; Apps and features lists both.
    views = ("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\",
             "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\",
             "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\")
    return {k: v for k, v in keys.items()
            if any(k.lower().startswith(p.lower()) and "\\" not in k[len(p):] for p in views)
            and v.get("DisplayName") == "ひらめきトリオ"}


if mode == "snapshot":
    with open(sys.argv[3], "w") as f:
        json.dump({"files": sorted(files()), "keys": sorted(registry())}, f)
    sys.exit(0)

if mode == "installed":
    version = sys.argv[3]
    program = os.path.join(drive_c, PROGRAM)
    check(os.path.isfile(program) and pefile.PE(program, fast_load=True).FILE_HEADER.Machine == 0x8664,
          "the 64-bit program in %s" % windows_path(PROGRAM))
    check(os.path.isfile(os.path.join(drive_c, INSTALL_DIR, "Uninstall.exe")), "its uninstaller beside bin")
    link = os.path.join(drive_c, START_MENU, "ひらめきトリオ.lnk")
    target = shortcut_target(link) if os.path.isfile(link) else None
    check(target == windows_path(PROGRAM),
          "the Start-menu entry ひらめきトリオ points at the installed program: %r" % target)
    entries = uninstall_entries(registry())
    check(len(entries) == 1, "one Apps-and-features entry named ひらめきトリオ: %r" % sorted(entries))
    entry = next(iter(entries.values()), {})
    for name, expected in (("Publisher", "kumogiri"), ("DisplayVersion", version),
                           ("DisplayIcon", windows_path(PROGRAM)),
                           ("UninstallString", "\"%s\"" % windows_path(INSTALL_DIR + "/Uninstall.exe"))):
        check(entry.get(name) == expected, "%s %r" % (name, entry.get(name)))
    sys.exit(1 if failures else 0)

if mode == "removed":
    with open(sys.argv[3]) as f:
        before = json.load(f)
    left = sorted(files() - set(before["files"]))
    check(not left, "no file left: %r" % left[:10])
    check(not os.path.exists(os.path.join(drive_c, INSTALL_DIR)), "no folder %s" % windows_path(INSTALL_DIR))
    check(not os.path.exists(os.path.join(drive_c, START_MENU)), "no Start-menu folder")
    now = registry()
    check(not uninstall_entries(now), "no Apps-and-features entry")
    keys = sorted(set(now) - set(before["keys"]))
    check(not keys, "no registry key left: %r" % keys[:10])
    sys.exit(1 if failures else 0)

sys.exit("unknown mode " + mode)
