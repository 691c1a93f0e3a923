#!/usr/bin/env bash
# Installs the program into a scratch folder, validates its desktop entry and
# AppStream file, and builds and inspects the Debian package.
# usage: check_install.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
fail=0
check() { if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; fail=1; fi; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
root="$work/root/usr"
id=jp.kumogiri.Hirameki
check "program in bin" "[ -x '$root/bin/hirameki' ]"
check "desktop entry" "[ -f '$root/share/applications/$id.desktop' ]"
check "metainfo" "[ -f '$root/share/metainfo/$id.metainfo.xml' ]"
check "16 px icon" "[ -f '$root/share/icons/hicolor/16x16/apps/$id.png' ]"
check "32 px icon" "[ -f '$root/share/icons/hicolor/32x32/apps/$id.png' ]"
check "desktop-file-validate" "desktop-file-validate '$root/share/applications/$id.desktop'"
check "desktop names" "grep -qx 'Name\\[ja\\]=ひらめきトリオ' '$root/share/applications/$id.desktop' && grep -qx 'Comment\\[ja\\]=目指せ一攫千金？' '$root/share/applications/$id.desktop'"
check "appstreamcli validate" "appstreamcli validate --no-net --explain '$root/share/metainfo/$id.metainfo.xml' >'$work/appstream.log' 2>&1 || { cat '$work/appstream.log'; false; }"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail=1; }
deb=$(ls "$work"/pkg/*.deb 2>/dev/null | head -n 1)
check "debian package built" "[ -n '$deb' ]"
if [ -n "$deb" ]; then
    contents=$(dpkg-deb -c "$deb")
    for f in ./usr/bin/hirameki ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
             ./usr/share/icons/hicolor/16x16/apps/$id.png ./usr/share/icons/hicolor/32x32/apps/$id.png; do
        check "package holds $f" "grep -q ' $f\$' <<<\"\$contents\""
    done
    check "package depends on Qt" "dpkg-deb -f '$deb' Depends | grep -q libqt6widgets6"
fi
exit $fail
