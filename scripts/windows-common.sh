# What scripts/windows.sh and scripts/windows-on-wine.sh share: where the
# Windows build goes, how Wine is run, and steps that each end in one PASS or
# FAIL line. Sourced from the repository's top folder.
#
#   HIRAMEKI_WINDOWS_BUILD   the build folder (default build/windows; the
#                            test command's Windows tests build in their own)

build=$(realpath -m "${HIRAMEKI_WINDOWS_BUILD:-build/windows}")
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
# No Mono or Gecko prompts, and no menu entries or file associations written
# into the user's own desktop for what is installed in a prefix.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix}

failed=0
step_start=$SECONDS
pass() { echo "PASS $* ($((SECONDS - step_start)) s)"; step_start=$SECONDS; }
fail() {
    echo "FAIL $* ($((SECONDS - step_start)) s)"
    step_start=$SECONDS
    failed=1
}
# step NAME COMMAND...: runs the command, its output shown, and says PASS NAME
# or FAIL NAME by its exit status, with the seconds since the step before.
step() {
    local name=$1
    shift
    if "$@"; then pass "$name"; else fail "$name"; fi
}
# logged NAME LOG COMMAND...: as step, with the output kept in LOG and shown
# only on failure.
logged() {
    local name=$1 log=$2
    shift 2
    if "$@" >"$log" 2>&1; then
        pass "$name"
    else
        tail -n 40 "$log"
        fail "$name (the whole output in $log)"
    fi
}

# qt_test_passed RESULTS: true when a Qt Test program's plain-text results
# (as Wine writes them, with CR LF) end in a Totals line with nothing failed.
qt_test_passed() {
    grep -q '^Totals: [0-9]* passed, 0 failed,' <(tr -d '\r' <"$1")
}
