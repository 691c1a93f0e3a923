#!/usr/bin/env bash
# Installs the program into a scratch folder, validates its desktop entry and
# AppStream file, and builds and inspects the Debian package. The manual page,
# the AppStream file, the desktop entry and the package say what the program
# is in the words of the description file.
# usage: check_install.sh BUILD_DIR WORK_DIR DESCRIPTION_JSON DESCRIPTION_FACTS
set -euo pipefail
build=$1
work=$2
description=$3
description_facts=$4
rm -rf "$work" && mkdir -p "$work"
fail=0
# A check's pipeline is judged by its last command: grep -q leaves as soon as
# it has found its line, and the writer before it may then die of SIGPIPE.
check() { if (set +o pipefail; eval "$2"); then echo "ok   $1"; else echo "FAIL $1"; fail=1; fi; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
root="$work/root/usr"
id=jp.kumogiri.Hirameki
check "program in bin" "[ -x '$root/bin/hirameki' ]"
check "desktop entry" "[ -f '$root/share/applications/$id.desktop' ]"
check "metainfo" "[ -f '$root/share/metainfo/$id.metainfo.xml' ]"
icons=""
for size in 16 22 24 32 48 64 128 256; do
    icons="$icons ./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    check "$size px icon" "file '$root/share/icons/hicolor/${size}x${size}/apps/$id.png' | grep -q 'PNG image data, $size x $size'"
done
icons="$icons ./usr/share/icons/hicolor/scalable/apps/$id.svg"
check "scalable icon" "grep -q '<svg' '$root/share/icons/hicolor/scalable/apps/$id.svg'"
check "copyright" "grep -q '^License: LicenseRef-proprietary' '$root/share/doc/hirameki/copyright'"
check "changelog" "zcat '$root/share/doc/hirameki/changelog.gz' | head -n 1 | grep -q '^hirameki (0.0.1)'"
check "manual page" "zcat '$root/share/man/man1/hirameki.1.gz' | grep -q '^.TH HIRAMEKI 1'"
check "window class in the entry" "grep -qx 'StartupWMClass=Hirameki' '$root/share/applications/$id.desktop'"
check "desktop-file-validate" "desktop-file-validate '$root/share/applications/$id.desktop'"
# Every Icon= of the installed entries names an icon installed in the hicolor
# theme (or is a file that is installed): desktop-file-validate does not look.
for entry in "$root"/share/applications/*.desktop; do
    while IFS= read -r icon; do
        if [[ "$icon" == /* ]]; then
            check "$(basename "$entry"): icon $icon is installed" "[ -f '$work/root$icon' ]"
        else
            check "$(basename "$entry"): icon $icon is in hicolor" \
                "[ -n \"\$(find '$root/share/icons/hicolor' -path '*/apps/*' \\( -name '$icon.png' -o -name '$icon.svg' -o -name '$icon.xpm' \\))\" ]"
        fi
    done < <(sed -n 's/^Icon\(\[[^]]*\]\)\{0,1\}=//p' "$entry")
done
# Every desktop entry the AppStream file launches is installed: appstreamcli
# validate --no-net does not look.
while IFS= read -r launchable; do
    check "metainfo: launchable $launchable is installed" "[ -f '$root/share/applications/$launchable' ]"
done < <(sed -n 's|.*<launchable type="desktop-id">\([^<]*\)</launchable>.*|\1|p' "$root/share/metainfo/$id.metainfo.xml")
check "metainfo launches a desktop entry" "grep -q '<launchable type=\"desktop-id\">' '$root/share/metainfo/$id.metainfo.xml'"
check "desktop names" "grep -qx 'Name\\[ja\\]=ひらめきトリオ' '$root/share/applications/$id.desktop' && grep -qx 'Comment\\[ja\\]=目指せ一攫千金？' '$root/share/applications/$id.desktop'"
summary=$(/usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["summary"])' "$description")
first_line=$(/usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["description"][0][0])' "$description")
check "the entry's comment is the summary" "grep -qxF 'Comment=$summary' '$root/share/applications/$id.desktop'"
check "AppStream's summary is the summary" "grep -qF '<summary>$summary</summary>' '$root/share/metainfo/$id.metainfo.xml'"
check "AppStream's description is the description" "grep -qxF '      $first_line' '$root/share/metainfo/$id.metainfo.xml'"
check "the manual page's name line is the summary" "zcat '$root/share/man/man1/hirameki.1.gz' | grep -qF 'hirameki \\- ${summary,}'"
check "the manual page's description is the description" "zcat '$root/share/man/man1/hirameki.1.gz' | grep -qxF '$first_line'"
check "appstreamcli validate" "appstreamcli validate --no-net --explain '$root/share/metainfo/$id.metainfo.xml' >'$work/appstream.log' 2>&1 || { cat '$work/appstream.log'; false; }"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail=1; }
deb=$(ls "$work"/pkg/*.deb 2>/dev/null | head -n 1)
check "debian package built" "[ -n '$deb' ]"
if [ -n "$deb" ]; then
    contents=$(dpkg-deb -c "$deb")
    for f in ./usr/bin/hirameki ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
             ./usr/share/doc/hirameki/copyright ./usr/share/doc/hirameki/changelog.gz $icons; do
        check "package holds $f" "grep -q ' $f\$' <<<\"\$contents\""
    done
    check "package depends on Qt" "dpkg-deb -f '$deb' Depends | grep -q libqt6widgets6"
    check "section utils" "[ \"\$(dpkg-deb -f '$deb' Section)\" = utils ]"
    check "description of several lines" "[ \"\$(dpkg-deb -f '$deb' Description | wc -l)\" -ge 4 ]"
    check "the package's synopsis is the summary" "[ \"\$(dpkg-deb -f '$deb' Description | head -n 1)\" = '${summary,}' ]"
    check "the package's description is the description" "dpkg-deb -f '$deb' Description | grep -qxF ' $first_line'"
    # lintian: no errors and no warnings; its notes are listed for the record.
    check "lintian" "lintian --fail-on error,warning --info '$deb' >'$work/lintian.log' 2>&1"
    grep -v 'root privileges' "$work/lintian.log" || true
    # What the texts say of the program, against what it is.
    stated=0
    { "$description_facts" >"$work/facts.json" &&
        /usr/bin/python3 "$(dirname "$0")/check_description.py" "$work/facts.json" "$description" "$work/root" \
            "$deb"; } >"$work/description.log" 2>&1 || stated=1
    sed 's/^/  /' "$work/description.log"
    check "the texts state the program's facts" "[ $stated -eq 0 ]"
fi
exit $fail
