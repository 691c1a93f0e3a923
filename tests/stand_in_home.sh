#!/usr/bin/env bash
# Runs a command (ctest) in a stand-in user home: HOME, the XDG folders and
# the runtime folder in a fresh folder of its own, removed afterwards, and no
# session bus, display or desktop of the user's, so that nothing the tests
# start can reach the user's own settings through them. own_homes.sh then
# fingerprints the stand-in's settings, which only the tests can write.
# usage: stand_in_home.sh COMMAND [ARGUMENT...]
set -euo pipefail
home=$(mktemp -d "${TMPDIR:-/tmp}/hirameki-user.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.config" "$home/.local/share" "$home/.local/state" "$home/.cache" "$home/runtime"
chmod 700 "$home/runtime"
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_STATE_HOME=$home/.local/state \
    XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/runtime HIRAMEKI_STAND_IN_HOME=$home "$@"
