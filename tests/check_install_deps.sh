#!/usr/bin/env bash
# scripts/install-deps.sh against stand-ins for dpkg-query, apt-get, sudo and
# id on PATH: with nothing missing it installs nothing; with packages missing
# it installs exactly those, through sudo when not root; a failed install
# fails it. Nothing on the machine is asked or changed.
# usage: check_install_deps.sh SCRIPT
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# dpkg-query -W -f='${Status}' PACKAGE: installed unless listed in $MISSING.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
for p in $MISSING; do
    [ "$p" = "${!#}" ] && { echo "dpkg-query: no packages found matching $p" >&2; exit 1; }
done
printf 'install ok installed'
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $*" >>"$LOG"
[[ " $* " == *" install "* ]] && exit "${APT_STATUS:-0}"
exit 0
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/bin/bash
printf 'sudo ' >>"$LOG"
exec "$@"
STUB
cat >"$work/bin/id" <<'STUB'
#!/bin/bash
echo "$UID_SEEN"
STUB
chmod +x "$work"/bin/*

apt='apt-get -o DPkg::Lock::Timeout=600'
passed=0 failed=0
# case NAME UID MISSING APT_STATUS EXPECTED_STATUS EXPECTED_CALLS (one a line,
# an install's packages in alphabetical order)
case_() {
    local name=$1 uid=$2 missing=$3 apt_status=$4 want_status=$5 want_calls=$6
    : >"$work/log"
    PATH="$work/bin:$PATH" LOG="$work/log" UID_SEEN=$uid MISSING=$missing APT_STATUS=$apt_status \
        bash "$script" test >"$work/out" 2>&1
    local status=$? why="" calls
    # The packages of an install in alphabetical order: the lists' order is no fact.
    calls=$(while IFS= read -r line; do
        if [[ "$line" == *"--no-install-recommends "* ]]; then
            echo "${line%%--no-install-recommends *}--no-install-recommends" \
                 $(tr ' ' '\n' <<<"${line#*--no-install-recommends }" | sort)
        else
            echo "$line"
        fi
    done <"$work/log")
    [ "$status" -eq "$want_status" ] || why="exit status $status, expected $want_status"
    [ "$calls" = "$want_calls" ] || why="${why:+$why; }it ran:
$calls
expected:
$want_calls"
    if [ -z "$why" ]; then
        echo "PASS $name"; passed=$((passed + 1))
    else
        echo "FAIL $name: $why"; sed 's/^/   /' "$work/out"; failed=$((failed + 1))
    fi
}

case_ "nothing missing, as root" 0 "" 0 0 ""
case_ "nothing missing, as a user" 1000 "" 0 0 ""
case_ "two missing, as root" 0 "xdotool fonts-noto-cjk" 0 0 "$apt update -q
$apt install -y -q --no-install-recommends fonts-noto-cjk xdotool"
case_ "two missing, as a user" 1000 "xdotool fonts-noto-cjk" 0 0 "sudo $apt update -q
sudo $apt install -y -q --no-install-recommends fonts-noto-cjk xdotool"
case_ "the install fails" 0 "xdotool" 100 100 "$apt update -q
$apt install -y -q --no-install-recommends xdotool"

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
