#!/usr/bin/python3
"""The NSIS script CPack generated for the Windows installer, read as makensis
reads it: a Unicode installer that stores no file times, whose licence page
shows the Debian package's copyright text, and whose uninstaller removes the
registry keys the installer made, the vendor's own once it is empty.

usage: check_windows_installer_script.py PROJECT_NSI COPYRIGHT
"""
import re
import sys

nsi_path, copyright_path = sys.argv[1:3]
with open(nsi_path, encoding="utf-8-sig") as f:
    lines = [line.strip() for line in f]
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def first(pattern):
    """The number of the first line that matches, or None."""
    return next((i for i, line in enumerate(lines) if re.match(pattern, line, re.IGNORECASE)), None)


first_file = first(r"(File|ReserveFile)\s")
for setting, why in (("Unicode true", "texts in every language, Japanese included"),
                     ("SetDateSave off", "no file times in the installer")):
    at = first(re.escape(setting) + r"$")
    check(at is not None and first_file is not None and at < first_file,
          f"{setting} before the first file it packs: {why}")

licence = [re.match(r'!insertmacro MUI_PAGE_LICENSE "(.*)"$', line) for line in lines]
licence = [m.group(1) for m in licence if m]
check(len(licence) == 1, "one licence page")
if licence:
    with open(licence[0], "rb") as f:
        shown = f.read()
    with open(copyright_path, "rb") as f:
        terms = f.read()
    check(shown.startswith(b"\xef\xbb\xbf"), "the licence text is marked as UTF-8 for NSIS")
    check(shown.removeprefix(b"\xef\xbb\xbf") == terms, "the licence page shows the copyright file's text")

uninstall = first(r'Section "Uninstall"')
check(uninstall is not None, "an uninstaller")
if uninstall is not None:
    removes = lines[uninstall:]
    key = re.compile(r"DeleteRegKey (/ifempty )?SHCTX '(Software\\[^']*)'$")
    keys = [(m.group(1) is not None, m.group(2)) for m in map(key.match, removes) if m]
    check((False, r"Software\kumogiri\Hirameki Trio") in keys, "the uninstaller removes the program's registry key")
    check((True, r"Software\kumogiri") in keys, "the uninstaller removes the vendor's key once it is empty")
print(f"{len(failures)} failed")
sys.exit(1 if failures else 0)
