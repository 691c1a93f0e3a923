#!/usr/bin/python3
"""What the Windows installer leaves in a Wine prefix: the files under drive_c,
the Start-menu shortcut's target (read from the .lnk itself) and the registry
(read from the prefix once the wineserver has ended and written it).

usage: check_windows_install.py PREFIX snapshot FILE    record files and keys
       check_windows_install.py PREFIX installed VERSION
       check_windows_install.py PREFIX removed FILE     nothing left beyond FILE
"""
import json
import os
import re
import struct
import sys

import pefile

prefix, mode = sys.argv[1:3]
drive_c = os.path.join(prefix, "drive_c")
INSTALL_DIR = "Program Files/Hirameki Trio"
PROGRAM = INSTALL_DIR + "/bin/Hirameki.exe"
START_MENU = "ProgramData/Microsoft/Windows/Start Menu/Programs/ひらめきトリオ"
HIVES = (("HKEY_LOCAL_MACHINE", "system.reg"), ("HKEY_CURRENT_USER", "user.reg"))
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
    """{key: {value name: value}} under each hive's Software, from the files
    in which the wineserver keeps the registry (written when it ends); string
    values as text, others as written."""
    keys = {}
    for hive, file in HIVES:
        key = None
        with open(os.path.join(prefix, file), encoding="utf-8", errors="surrogateescape") as f:
            for line in f:
                line = line.rstrip("\n")
                header = re.match(r"^\[(.*)\] \d+$", line)
                if header:
                    name = _unescape(header.group(1))
                    key = hive + "\\" + name if name.lower().startswith("software") else None
                    if key:
                        keys[key] = {}
                elif key and line.startswith(("\"", "@=")):
                    name, value = ("", line[2:]) if line.startswith("@=") else _quoted(line)
                    if value.startswith("\""):
                        value = _unescape(value[1:-1])
                    keys[key][name] = value
    # Wine fills in the network cards when a program first asks.
    return {k: v for k, v in keys.items() if "\\Windows NT\\CurrentVersion\\NetworkCards" not in k}


def _quoted(line):
    # "name"=value, where the name may hold escaped quotes.
    i = 1
    while line[i] != "\"":
        i += 2 if line[i] == "\\" else 1
    return _unescape(line[1:i]), line[i + 2:]


def _unescape(text):
    # The wineserver's escapes: \\, \", \n and the like, \xHHHH for other
    # characters (fewer digits where no hex digit follows), \ooo for controls.
    simple = {"\\": "\\", "\"": "\"", "n": "\n", "r": "\r", "t": "\t", "a": "\a", "b": "\b", "e": "\x1b", "f": "\f",
              "v": "\v"}
    return re.sub(r"\\(x[0-9a-fA-F]{1,4}|[0-7]{1,3}|.)",
                  lambda m: chr(int(m.group(1)[1:], 16)) if m.group(1)[0] == "x"
                  else chr(int(m.group(1), 8)) if m.group(1)[0] in "01234567"
                  else simple.get(m.group(1), m.group(1)), text)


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
