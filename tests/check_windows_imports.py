#!/usr/bin/python3
"""Whether a Windows package carries what its programs need to start: every
DLL that an .exe or .dll in the package imports (its import table, delayed
imports included) is one of Windows' own or a file in the program's folder,
where Windows looks first. Qt's DLLs, the MinGW runtime or a plugin's
dependencies left out of the package fail here, by name.

usage: check_windows_imports.py PACKAGE_DIR PROGRAM
       (PROGRAM relative to PACKAGE_DIR, e.g. bin/Hirameki.exe)
"""
import os
import sys

import pefile

# DLLs every Windows 10 and 11 has. The compiler's runtime (libstdc++-6.dll,
# libgcc_s_seh-1.dll, libwinpthread-1.dll, vcruntime140.dll) is not one of them.
WINDOWS_DLLS = {
    "advapi32.dll", "authz.dll", "bcrypt.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll", "d2d1.dll",
    "d3d11.dll", "d3d12.dll", "d3d9.dll", "dwmapi.dll", "dwrite.dll", "dxgi.dll", "gdi32.dll", "imm32.dll",
    "kernel32.dll", "mpr.dll", "msvcrt.dll", "netapi32.dll", "ntdll.dll", "ole32.dll", "oleaut32.dll",
    "opengl32.dll", "rpcrt4.dll", "secur32.dll", "setupapi.dll", "shcore.dll", "shell32.dll", "shlwapi.dll",
    "ucrtbase.dll", "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll", "winmm.dll", "winspool.drv",
    "ws2_32.dll", "wtsapi32.dll",
}

package, program = sys.argv[1:3]
program_dir = os.path.dirname(os.path.join(package, program))
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def imports(path):
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(directories=[
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"],
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT"],
    ])
    entries = getattr(pe, "DIRECTORY_ENTRY_IMPORT", []) + getattr(pe, "DIRECTORY_ENTRY_DELAY_IMPORT", [])
    return sorted({e.dll.decode("ascii").lower() for e in entries})


def windows_dll(name):
    return name in WINDOWS_DLLS or name.startswith(("api-ms-win-", "ext-ms-win-"))


beside = {n.lower() for n in os.listdir(program_dir)} if os.path.isdir(program_dir) else set()
check(os.path.isfile(os.path.join(package, program)), f"{program} is in the package")
binaries = []
for top, _, names in os.walk(package):
    binaries += [os.path.join(top, n) for n in names if n.lower().endswith((".exe", ".dll"))]
for path in sorted(binaries):
    name = os.path.relpath(path, package)
    missing = [d for d in imports(path) if not windows_dll(d) and d not in beside]
    check(not missing, f"{name}: " + (f"imports {', '.join(missing)}, neither Windows' own nor beside {program}"
                                       if missing else "every DLL it imports is Windows' own or in the package"))
print(f"{len(binaries)} programs and DLLs, {len(failures)} failed")
sys.exit(1 if failures else 0)
