#!/usr/bin/env python3
"""Every test's environment, as ctest starts it, keeps it in its own home.

Read from ctest's own account of the tests (--show-only=json-v1): each
test's HOME and XDG folders lie in its home under HOMES, it has no session
bus of the user's (a test that needs a bus starts its own), and no variable
it is given names the settings, cache or runtime folders of whoever runs
ctest. A test that breaks this is named: it is the suite's doing, whatever
anything else on the machine writes meanwhile.

usage: own_homes_audit.py BUILD_DIR HOMES
"""
import json
import os
import pwd
import shutil
import subprocess
import sys
import tempfile

build, homes = sys.argv[1], os.path.realpath(sys.argv[2])
# Asked of a copy of the build's test files: a ctest in the build folder
# itself would write that folder's test log afresh while the run that this
# check ends is still writing it.
with tempfile.TemporaryDirectory() as copy:
    for folder, _, files in os.walk(build):
        if "CTestTestfile.cmake" in files:
            into = os.path.join(copy, os.path.relpath(folder, build))
            os.makedirs(into, exist_ok=True)
            shutil.copy(os.path.join(folder, "CTestTestfile.cmake"), into)
    shown = subprocess.run(["ctest", "--test-dir", copy, "--show-only=json-v1"], check=True,
                           capture_output=True, text=True).stdout
tests = json.loads(shown)["tests"]
own_folders = ["HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"]

# The folders of the one who runs ctest, as the environment and the password
# database give them: the stand-in home's where ctest runs in one, and the
# real home's in any case.
user_home = pwd.getpwuid(os.getuid()).pw_dir
theirs = {os.path.join(user_home, p) for p in (".config", ".local", ".cache")}
theirs.add(f"/run/user/{os.getuid()}")
for variable in own_folders:
    if os.environ.get(variable):
        theirs.add(os.environ[variable] if variable != "HOME" else os.path.join(os.environ["HOME"], ".config"))
theirs = sorted({os.path.realpath(p) for p in theirs})


def environment(test):
    """The environment the test starts with: ctest's, then ENVIRONMENT, then ENVIRONMENT_MODIFICATION."""
    env = dict(os.environ)
    properties = {p["name"]: p["value"] for p in test.get("properties", [])}
    for entry in properties.get("ENVIRONMENT", []):
        name, _, value = entry.partition("=")
        env[name] = value
    before = dict(env)
    for entry in properties.get("ENVIRONMENT_MODIFICATION", []):
        name, _, change = entry.partition("=")
        op, _, value = change.partition(":")
        if op == "set":
            env[name] = value
        elif op == "unset":
            env.pop(name, None)
        elif op == "reset":
            if name in before:
                env[name] = before[name]
            else:
                env.pop(name, None)
        elif op in ("string_append", "path_list_append", "cmake_list_append"):
            sep = {"string_append": "", "path_list_append": ":", "cmake_list_append": ";"}[op]
            env[name] = env[name] + sep + value if env.get(name) else value
        elif op in ("string_prepend", "path_list_prepend", "cmake_list_prepend"):
            sep = {"string_prepend": "", "path_list_prepend": ":", "cmake_list_prepend": ";"}[op]
            env[name] = value + sep + env[name] if env.get(name) else value
    return env, properties


def inside(path, folder):
    path = os.path.realpath(path)
    return path == folder or path.startswith(folder + os.sep)


READ_ONLY = {"HIRAMEKI_WINDOWS_QT", "HIRAMEKI_WINDOWS_QT_SHARED"}
made = set(open(os.path.join(build, "tests", "homes.list"), encoding="utf-8").read().split())
faults = []
for test in tests:
    name = test["name"]
    if name in ("own_homes", "user_settings_untouched"):
        continue
    env, properties = environment(test)
    # Its home: the folder under HOMES its HOME is in (the cases of one
    # test program share the program's), one that "start" makes.
    relative = os.path.relpath(os.path.realpath(env.get("HOME", "/")), homes).split(os.sep)[0]
    home = os.path.join(homes, relative if relative in made else name)
    for variable in own_folders:
        if not env.get(variable) or not inside(env[variable], home):
            faults.append(f"{name}: {variable} is {env.get(variable, 'not set')!r}, not in its home {home}")
    if "DBUS_SESSION_BUS_ADDRESS" in env:
        faults.append(f"{name}: it is given a session bus, {env['DBUS_SESSION_BUS_ADDRESS']!r}")
    # What the suite gives it, less the cached Qt for Windows (built once into
    # the user's cache by scripts/windows-qt.sh), which the Windows build's
    # tests build against and never write to.
    told = {k: v for k, v in env.items() if os.environ.get(k) != v and k not in READ_ONLY}
    for variable, value in told.items():
        for folder in theirs:
            if folder in value:
                faults.append(f"{name}: {variable} names the user's {folder}")
    if "own_homes" not in properties.get("FIXTURES_REQUIRED", []):
        faults.append(f"{name}: its home is not made before it runs (no own_homes fixture)")

for fault in faults:
    print(f"FAIL {fault}")
print(f"the environments of {len(tests) - 2} tests read: {len(faults)} faults")
sys.exit(1 if faults else 0)
