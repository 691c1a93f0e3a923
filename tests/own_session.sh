# Sourced first by a check that runs in a session of its own. The first time
# through it makes a runtime folder only the check can enter (a Wayland
# socket's name is free in it, and a compositor's lock file holds it), runs
# the check again inside a D-Bus session of its own with no display or
# platform inherited, then removes the folder and exits with the check's
# status. Inside that session it does nothing.
# usage: source own_session.sh "$0" "$@"
if [ -z "${HIRAMEKI_IN_SESSION:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR HIRAMEKI_IN_SESSION=1
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM
    dbus-run-session -- bash "$@"
    status=$?
    rm -rf "$XDG_RUNTIME_DIR"
    exit $status
fi
