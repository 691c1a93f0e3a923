#!/usr/bin/python3
"""Qt's deployment for the Windows program built here with a shared Qt: what
windeployqt does for it on Windows. Debian 12 has no windeployqt (in Qt 6.4 it
is part of qttools and built only for Windows, where it would run here only on
Wine). Qt's own install step (qt_generate_deploy_app_script) runs this as its
deploy tool, with windeployqt's options, in the folder being installed to:

  deploy-qt-windows.py --qt QT_PREFIX EXECUTABLE --dir . --libdir bin --plugindir plugins [--force] [--verbose N]

It puts beside the program every DLL of the Qt that the program and the
plugins below import, and what those import in turn, the MinGW runtime among
them (Qt's bin has it, as in Qt's kit); and, as windeployqt does for a Qt
Widgets program, the plugins it loads: the Windows platform, Windows' styles
and the image formats (the window icon is an .ico). Qt's deployment writes
qt.conf, which points Qt at the plugins. Qt's translations stay out, as the
static build has none: the program's own texts do not need them.
"""
import argparse
import os
import shutil
import sys

import pefile

PLUGINS = {"platforms": ["qwindows.dll"], "styles": ["qwindowsvistastyle.dll"], "imageformats": None}

parser = argparse.ArgumentParser()
parser.add_argument("--qt", required=True)
parser.add_argument("executable")
parser.add_argument("--dir", default=".")
parser.add_argument("--libdir", required=True)
parser.add_argument("--plugindir", required=True)
parser.add_argument("--force", action="store_true")
parser.add_argument("--verbose", type=int, default=0)
args = parser.parse_args()


def imports(path):
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(directories=[
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"],
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT"],
    ])
    entries = getattr(pe, "DIRECTORY_ENTRY_IMPORT", []) + getattr(pe, "DIRECTORY_ENTRY_DELAY_IMPORT", [])
    return {e.dll.decode("ascii").lower() for e in entries}


def copy(source, folder):
    os.makedirs(folder, exist_ok=True)
    target = os.path.join(folder, os.path.basename(source))
    if args.force or not os.path.exists(target):
        shutil.copyfile(source, target)
        print(f"deployed {os.path.relpath(target, args.dir)}")
    return target


qt_bin = os.path.join(args.qt, "bin")
# Names in import tables are case-blind, as Windows' file names are.
in_qt_bin = {n.lower(): os.path.join(qt_bin, n) for n in os.listdir(qt_bin) if n.lower().endswith(".dll")}
if not os.path.isfile(args.executable):
    sys.exit(f"deploy-qt-windows: no {args.executable}")
libdir = os.path.join(args.dir, args.libdir)

pending = [args.executable]
for kind, names in PLUGINS.items():
    folder = os.path.join(args.qt, "plugins", kind)
    wanted = names if names is not None else sorted(n for n in os.listdir(folder) if n.endswith(".dll"))
    for name in wanted:
        source = os.path.join(folder, name)
        if not os.path.isfile(source):
            sys.exit(f"deploy-qt-windows: the Qt at {args.qt} has no plugin {kind}/{name}")
        pending.append(copy(source, os.path.join(args.dir, args.plugindir, kind)))
# Every DLL of the Qt that something deployed imports, until none is left;
# what is not the Qt's is Windows' own (tests/check_windows_imports.py checks).
seen = set()
while pending:
    for name in sorted(imports(pending.pop()) - seen):
        seen.add(name)
        if name in in_qt_bin:
            pending.append(copy(in_qt_bin[name], libdir))
