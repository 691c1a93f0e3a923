# Sourced: hold_dead_display sets dead_display to an X display (":N") that
# no X server has, and holds it for as long as this shell runs, as X servers
# hold theirs: /tmp/.XN-lock names a live process (this shell), so no X
# server starts there meanwhile, and a program sent there finds nobody.
# release_dead_display gives it back (call it from the EXIT trap).
hold_dead_display() {
    local n lock
    for n in $(seq 200 999); do
        lock=/tmp/.X$n-lock
        [ -e "$lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        # A server may listen on the abstract socket alone.
        grep -q "[@ ]/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
        # Made only if it is not there (noclobber opens with O_EXCL), with
        # the owner's process id written as X writes it.
        if (set -o noclobber; printf '%10d\n' $$ >"$lock") 2>/dev/null; then
            # Taken in between by a server that has not made its lock yet.
            if [ -e "/tmp/.X11-unix/X$n" ] || grep -q "[@ ]/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; then
                rm -f "$lock"
                continue
            fi
            dead_display=:$n
            dead_display_lock=$lock
            return 0
        fi
    done
    echo "no free X display number to hold" >&2
    return 1
}
release_dead_display() {
    [ -n "${dead_display_lock:-}" ] && rm -f "$dead_display_lock"
    dead_display_lock=""
}
