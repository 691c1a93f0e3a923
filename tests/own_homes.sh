#!/usr/bin/env bash
# The tests' own homes, and a check that the settings of whoever runs the
# tests are left as they were. "start" fingerprints the user's settings (the
# settings and data folders, dconf's database among them) and makes a fresh,
# empty home for each test named in HOMES_LIST (one a line); "check", after
# the tests, fingerprints them again and fails, naming each file, when
# anything there was written, created or removed.
# usage: own_homes.sh start HOMES HOMES_LIST   |   own_homes.sh check HOMES
set -euo pipefail
what=$1 homes=$2
shift 2

# Every file, link and folder of the user's settings, with its contents'
# hash, its target or its mode.
fingerprint() {
    local d
    for d in "${XDG_CONFIG_HOME:-$HOME/.config}" "${XDG_DATA_HOME:-$HOME/.local/share}" \
        "${XDG_STATE_HOME:-$HOME/.local/state}"; do
        [ -d "$d" ] || { echo "absent $d"; continue; }
        find "$d" -type f -exec sha256sum -- {} + 2>&1
        find "$d" \( -type l -printf 'link %p -> %l\n' \) -o \( -type d -printf 'folder %p %m\n' \)
    done | LC_ALL=C sort
}

case $what in
start)
    rm -rf "$homes"
    mkdir -p "$homes"
    fingerprint >"$homes/user-settings.before"
    echo "the user's settings: $(grep -c '^[0-9a-f]\{64\} ' "$homes/user-settings.before") files fingerprinted"
    while IFS= read -r test; do
        [ -n "$test" ] || continue
        home=$homes/$test
        mkdir -p "$home/.config" "$home/.local/share" "$home/.local/state" "$home/.cache" "$home/runtime"
        chmod 700 "$home/runtime"
    done <"$1"
    ;;
check)
    [ -f "$homes/user-settings.before" ] || { echo "FAIL: no fingerprint was taken before the tests"; exit 1; }
    if ! changed=$(diff <(cat "$homes/user-settings.before") <(fingerprint)); then
        echo "FAIL: the tests changed the user's own settings:"
        grep '^[<>]' <<<"$changed" | sed 's/^</   before:/; s/^>/   after: /'
        exit 1
    fi
    echo "PASS: the user's settings are as they were before the tests"
    ;;
esac
