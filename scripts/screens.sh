#!/usr/bin/env bash
# Pictures of every window and both message boxes in each set-up users have
# (each Japanese font set; light, dark or high-contrast palette; a Japanese or
# an English desk; scale 1, 1.25 or 2; a C locale; GNOME's, GTK's and KDE's desktop
# themes), written to build/test/screens/SET-UP/, with one contact sheet per
# set-up, for a person to look at.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHIRAMEKI_WERROR=ON >/dev/null
cmake --build build/test --target hirameki-screens
out=build/test/screens
rm -rf "$out"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
shoot() {
    local name=$1
    shift
    env "$@" build/test/tests/hirameki-screens "$out/$name"
    if command -v montage >/dev/null; then
        montage "$out/$name"/*.png -background '#888' -geometry +8+8 -tile 4x "$out/$name.png" 2>/dev/null || true
    fi
    echo "$out/$name"
}
for fonts in ipa noto vlgothic takao ume migmix ipaex sawarabi droid; do
    fc="FONTCONFIG_FILE=$PWD/tests/fonts/$fonts.conf"
    for palette in light dark high-contrast; do
        shoot "$fonts-$palette" "$fc" LANG=ja_JP.UTF-8 HIRAMEKI_PALETTE=$palette
    done
    # An English desk: fontconfig puts DejaVu before the Japanese face.
    shoot "$fonts-light-en" "$fc" LANG=en_US.UTF-8
done
# Scales: anti-aliasing at 1.25 is not that at 2.
for fonts in ipa noto; do
    for scale in 1.25 2; do
        for palette in light dark high-contrast; do
            shoot "$fonts-$palette-scale-$scale" "FONTCONFIG_FILE=$PWD/tests/fonts/$fonts.conf" LANG=ja_JP.UTF-8 \
                HIRAMEKI_PALETTE=$palette QT_SCALE_FACTOR=$scale
        done
    done
done
shoot "ipa-light-locale-C" "FONTCONFIG_FILE=$PWD/tests/fonts/ipa.conf" LANG=C LC_ALL=C
# Desktop themes need a real X server: the message boxes under each.
for theme in "gnome QT_QPA_PLATFORMTHEME=gnome" "gtk3 XDG_CURRENT_DESKTOP=GNOME" \
    "kde XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5"; do
    set -- $theme
    name=$1
    shift
    shoot "ipa-light-theme-$name" bash tests/run_under_x.sh env "$@" \
        "FONTCONFIG_FILE=$PWD/tests/fonts/ipa.conf" LANG=C LC_ALL=C
done
