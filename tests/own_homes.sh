#!/usr/bin/env bash
# The tests' own homes, and a check that the tests leave the settings of
# whoever runs them alone.
#
# "start" makes a fresh, empty home for each test named in HOMES_LIST (one a
# line). "check", after the tests, blames the suite alone:
#  - every test's environment, as ctest starts it, keeps it in its own home,
#    with no session bus of the user's (own_homes_audit.py);
#  - where ctest runs in a stand-in user home (scripts/test.sh runs it so:
#    HOME, the XDG folders and the runtime folder in a fresh folder of its
#    own, HIRAMEKI_STAND_IN_HOME naming it, and no session bus), nothing in
#    that home's settings was written, created or removed: only the suite
#    can have, so a test that fell back on its runner's home is seen there.
#    Without one, what changed in the user's own settings is listed, not
#    failed: on a desktop other programs write there all the time.
#
# Two ctest runs at once in one build folder share the homes: each run
# (known by its ctest's process) registers itself, and the homes are made
# afresh only when no other run is alive, so that one run never wipes the
# homes of another under its tests.
# usage: own_homes.sh start HOMES HOMES_LIST   |   own_homes.sh check HOMES BUILD_DIR
set -euo pipefail
what=$1 homes=$2
shift 2
here=$(dirname "$0")
run=$PPID  # ctest, which starts this
runs=$homes/.runs

# Every file, link and folder of the settings in a home, with its contents'
# hash, its target or its mode.
fingerprint() {
    local d
    for d in "$1/.config" "$1/.local/share" "$1/.local/state"; do
        [ -d "$d" ] || { echo "absent $d"; continue; }
        find "$d" -type f -exec sha256sum -- {} + 2>&1
        find "$d" \( -type l -printf 'link %p -> %l\n' \) -o \( -type d -printf 'folder %p %m\n' \)
    done | LC_ALL=C sort
}
# The settings this run watches: the stand-in home, where ctest runs in one.
watched() {
    if [ -n "${HIRAMEKI_STAND_IN_HOME:-}" ] && [ "$HOME" = "$HIRAMEKI_STAND_IN_HOME" ]; then
        echo "$HIRAMEKI_STAND_IN_HOME"
    fi
}
alive() { [ "$(cat "/proc/$1/comm" 2>/dev/null)" = ctest ]; }

case $what in
start)
    mkdir -p "$runs"
    exec 9>"$homes/.lock"
    flock 9
    others=0
    for r in "$runs"/*; do
        [ -d "$r" ] || continue
        if alive "$(basename "$r")" && [ "$(basename "$r")" != "$run" ]; then
            others=$((others + 1))
        else
            rm -rf "$r"
        fi
    done
    if [ $others -eq 0 ]; then
        find "$homes" -mindepth 1 -maxdepth 1 ! -name .runs ! -name .lock -exec rm -rf {} +
    else
        echo "$others other ctest run(s) use these homes: they are kept, not made afresh"
    fi
    mkdir -p "$runs/$run"
    while IFS= read -r test; do
        [ -n "$test" ] || continue
        home=$homes/$test
        mkdir -p "$home/.config" "$home/.local/share" "$home/.local/state" "$home/.cache" "$home/runtime"
        chmod 700 "$home/runtime"
    done <"$1"
    user=$(watched)
    if [ -n "$user" ]; then
        echo "$user" >"$runs/$run/watched"
        fingerprint "$user" >"$runs/$run/settings.before"
        echo "ctest runs in the stand-in user home $user: $(grep -c '^[0-9a-f]\{64\} ' "$runs/$run/settings.before") files fingerprinted"
    else
        fingerprint "$HOME" >"$runs/$run/settings.before"
        echo "ctest runs in the user's own home: its settings are listed after the tests where changed, not judged"
    fi
    ;;
check)
    build=$1
    [ -f "$runs/$run/settings.before" ] || { echo "FAIL: no fingerprint was taken before the tests"; exit 1; }
    fail=0
    /usr/bin/python3 "$here/own_homes_audit.py" "$build" "$homes" || fail=1
    user=$(cat "$runs/$run/watched" 2>/dev/null || true)
    if changed=$(diff "$runs/$run/settings.before" <(fingerprint "${user:-$HOME}")); then
        echo "the settings in ${user:-$HOME} are as they were before the tests"
    elif [ -n "$user" ]; then
        echo "FAIL: the tests wrote the settings of the home ctest runs in ($user):"
        grep '^[<>]' <<<"$changed" | sed 's/^</   before:/; s/^>/   after: /'
        fail=1
    else
        echo "changed in the user's own settings during the run, by the tests or by another program (not judged):"
        grep '^[<>]' <<<"$changed" | sed 's/^</   before:/; s/^>/   after: /'
    fi
    rm -rf "${runs:?}/$run"
    [ $fail -eq 0 ] && echo "PASS: the tests kept to their own homes"
    exit $fail
    ;;
esac
