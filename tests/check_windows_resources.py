#!/usr/bin/python3
"""Compiles the program's Windows resource script with MinGW windres into a
tiny Windows executable and reads the version record, the icon and the
application manifest back with independent readers (pefile, wrestool, icotool,
an XML parser). Given a built program instead of the script, reads that.

usage: check_windows_resources.py RC_FILE|EXE RESOURCES_DIR WORK_DIR
"""
import os
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

import pefile

source, resources, work = sys.argv[1:4]
os.makedirs(work, exist_ok=True)
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def run(*cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True, cwd=work).stdout


if source.lower().endswith(".exe"):
    exe = os.path.abspath(source)
else:
    # windres preprocesses with the host's cpp: MinGW's gcc is not needed.
    run("x86_64-w64-mingw32-windres", "--preprocessor=cpp", "-O", "coff", "-i", source, "-o", "res.o")
    with open(os.path.join(work, "entry.s"), "w") as f:
        f.write(".globl start\nstart:\n    ret\n")
    run("x86_64-w64-mingw32-as", "entry.s", "-o", "entry.o")
    run("x86_64-w64-mingw32-ld", "-o", "tiny.exe", "entry.o", "res.o", "--subsystem", "windows", "-e", "start")
    exe = os.path.join(work, "tiny.exe")

# --- the version record ------------------------------------------------------
pe = pefile.PE(exe)
fixed = pe.VS_FIXEDFILEINFO[0]
check((fixed.FileVersionMS, fixed.FileVersionLS) == (0x00000000, 0x00000001), "file version 0.0.0.1")
check((fixed.ProductVersionMS, fixed.ProductVersionLS) == (0x00000000, 0x00000001), "product version 0.0.0.1")
check((fixed.FileFlags, fixed.FileFlagsMask) == (0, 0), "file flags and mask 0")
check(fixed.FileOS == 0x4, "operating system 32-bit Windows (VOS__WINDOWS32)")
check((fixed.FileType, fixed.FileSubtype) == (0x1, 0), "file type application, no subtype")
check((fixed.FileDateMS, fixed.FileDateLS) == (0, 0), "file date 0")

expected_strings = [
    ("Comments", "目指せ一攫千金？"),
    ("ProductName", "ひらめきトリオ"),
    ("FileVersion", "0.00.0001"),
    ("ProductVersion", "0.00.0001"),
    ("InternalName", "Hirameki"),
    ("OriginalFilename", "Hirameki.exe"),
]
tables, translation = [], None
for info in pe.FileInfo[0]:
    if info.Key == b"StringFileInfo":
        tables = info.StringTable
    elif info.Key == b"VarFileInfo":
        translation = info.Var[0].entry.get(b"Translation")
check(len(tables) == 1 and tables[0].LangID == b"041104B0", "one string table, block 041104B0")
if tables:
    got = [(k.decode(), v.decode()) for k, v in tables[0].entries.items()]
    check(got == expected_strings, "the six strings, in order: %r" % got)
check(translation == "0x0411 0x04b0", "translation 0x0411, code page 1200: %r" % translation)

# --- resource ids and languages, by wrestool --------------------------------
listing = run("wrestool", "-l", exe).split("\n")
lines = [l for l in listing if l]
expect = [
    "--type=3 --name=30001 --language=0 ",
    "--type=3 --name=30002 --language=0 ",
    "--type=3 --name=30003 --language=0 ",
    "--type=14 --name=1 --language=0 ",
    "--type=16 --name=1 --language=1041 ",
    "--type=24 --name=1 --language=0 ",
]
check(len(lines) == len(expect) and all(l.startswith(e) for l, e in zip(lines, expect)),
      "resources: icons 30001-30003, group 1 and manifest 1 language neutral, version 1 in 0x0411: %r" % lines)

# --- the icon: group directory and images ------------------------------------
def resource(type_id, name_id):
    for t in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if t.id == type_id:
            for n in t.directory.entries:
                if n.id == name_id:
                    d = n.directory.entries[0].data.struct
                    return pe.get_data(d.OffsetToData, d.Size)
    return None


group = resource(14, 1)
_, kind, count = struct.unpack_from("<HHH", group)
entries = [struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i) for i in range(count)]
check(kind == 1 and count == 3, "icon group 1 with three images")
check([(e[0], e[1], e[5], e[7]) for e in entries] == [(32, 32, 1, 30001), (32, 32, 4, 30002), (16, 16, 4, 30003)],
      "images 32x32 1-bit, 32x32 4-bit, 16x16 4-bit as 30001, 30002, 30003")

standard16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
              (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
              (255, 0, 255), (0, 255, 255), (255, 255, 255)]
with open(os.path.join(resources, "hirameki.ico"), "rb") as f:
    ico = f.read()
ico_images = []
for i in range(struct.unpack_from("<H", ico, 4)[0]):
    *_, length, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
    ico_images.append(ico[offset:offset + length])

for index, (rid, size, bits) in enumerate(((30001, 32, 1), (30002, 32, 4), (30003, 16, 4))):
    data = resource(3, rid)
    hsize, w, h2, _, bitcount = struct.unpack_from("<IiiHH", data)
    colours = 1 << bits
    palette = [struct.unpack_from("BBB", data, hsize + 4 * i)[::-1] for i in range(colours)]
    row = lambda b: ((size * b + 31) // 32) * 4
    xor_size, and_size = row(bits) * size, row(1) * size
    check((w, h2, bitcount) == (size, 2 * size, bits), "%d: %dx%d at %d bits" % (rid, size, size, bits))
    check(len(data) == hsize + 4 * colours + xor_size + and_size, "%d: has its transparency mask" % rid)
    mask = data[hsize + 4 * colours + xor_size:]
    check(0 < sum(bin(b).count("1") for b in mask) < size * size, "%d: partly transparent" % rid)
    if bits == 4:
        check(palette == standard16, "%d: the standard 16-colour palette" % rid)
    check(index < len(ico_images) and ico_images[index] == data, "%d: image %d of hirameki.ico" % (rid, index + 1))

# icotool reads the icon that wrestool rebuilds from the executable.
run("wrestool", "-x", "--type=14", "--name=1", "-o", "back.ico", exe)
icons = run("icotool", "-l", "back.ico")
check(icons.split() == ("--icon --index=1 --width=32 --height=32 --bit-depth=1 --palette-size=2 "
                        "--icon --index=2 --width=32 --height=32 --bit-depth=4 --palette-size=16 "
                        "--icon --index=3 --width=16 --height=16 --bit-depth=4 --palette-size=16").split(),
      "icotool: %s" % " ".join(icons.split()))

# --- the application manifest -----------------------------------------------
# Windows ignores an element in a namespace it does not expect, without a word:
# every element is looked up by its full name.
ASM1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPAT = "{urn:schemas-microsoft-com:compatibility.v1}"
WS2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
WS2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"

manifest = resource(24, 1)
check(manifest is not None, "an application manifest, id 1")
try:
    root = ET.fromstring(manifest or b"")
except ET.ParseError as e:
    check(False, "the manifest is well-formed XML: %s" % e)
    root = ET.Element("none")
check(root.tag == ASM1 + "assembly" and root.get("manifestVersion") == "1.0", "manifest: assembly, version 1.0")
levels = root.findall("%strustInfo/%ssecurity/%srequestedPrivileges/%srequestedExecutionLevel" % ((ASM3,) * 4))
check([(l.get("level"), l.get("uiAccess")) for l in levels] == [("asInvoker", "false")],
      "manifest: runs as its invoker, no UI access")
systems = [os_.get("Id") for os_ in root.findall("%scompatibility/%sapplication/%ssupportedOS" % ((COMPAT,) * 3))]
check(systems == [WINDOWS_10_AND_11], "manifest: supported OS Windows 10 and 11: %r" % systems)
settings = root.findall("%sapplication/%swindowsSettings" % (ASM3, ASM3))
aware = [e.text for s in settings for e in s.findall(WS2005 + "dpiAware")]
awareness = [e.text for s in settings for e in s.findall(WS2016 + "dpiAwareness")]
check(aware == ["true/pm"] and awareness == ["PerMonitorV2"],
      "manifest: DPI aware per monitor (v2, true/pm before it): %r %r" % (aware, awareness))

sys.exit(1 if failures else 0)
