#!/usr/bin/env bash
# Runs a program as on a machine without Qt's translations: a copy of it
# beside a qt.conf whose translation folder is empty.
# usage: run_without_qt_translations.sh PROGRAM [ARGS...]
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/no-translations"
cp "$1" "$work/bin/"
printf '[Paths]\nPrefix = /usr\nPlugins = lib/x86_64-linux-gnu/qt6/plugins\nTranslations = %s\n' \
    "$work/no-translations" >"$work/bin/qt.conf"
program="$work/bin/$(basename "$1")"
shift
"$program" "$@"
