#!/usr/bin/env bash
# Builds, once, a static Qt 6 for 64-bit Windows with Debian's MinGW-w64, from
# Debian's own source of qtbase (the same 6.4.2 as the host Qt, whose moc, rcc
# and uic the cross build runs). Reused when present. Prints the Qt prefix.
#
#   scripts/windows-qt.sh [--shared]            build it unless cached; print its prefix
#   scripts/windows-qt.sh [--shared] --cached   print the prefix if cached, else fail
#
# --shared builds instead a Qt as Qt's own MinGW kit has it: Qt's DLLs and its
# plugins as DLLs, with MinGW's runtime DLLs in its bin. The program's install
# step puts what it needs of them beside it (scripts/deploy-qt-windows.py,
# as Debian 12 has no windeployqt).
#
#   HIRAMEKI_WINDOWS_QT          where to put it (default ~/.cache/hirameki/qt-6.4.2-mingw64)
#   HIRAMEKI_WINDOWS_QT_SHARED   where to put the shared one (default ~/.cache/hirameki/qt-6.4.2-mingw64-shared)
#   CMAKE_BUILD_PARALLEL_LEVEL   the build's jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."

shared=0
[ "${1:-}" = --shared ] && { shared=1; shift; }
if [ $shared -eq 1 ]; then
    prefix=${HIRAMEKI_WINDOWS_QT_SHARED:-$HOME/.cache/hirameki/qt-6.4.2-mingw64-shared}
    cached() { [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ] && [ -f "$prefix/bin/libstdc++-6.dll" ]; }
else
    prefix=${HIRAMEKI_WINDOWS_QT:-$HOME/.cache/hirameki/qt-6.4.2-mingw64}
    cached() { [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ] && [ -f "$prefix/mingw64.cmake" ]; }
fi
# --cached: only say whether it is there (status 0 and the prefix, or status 1).
if [ "${1:-}" = "--cached" ]; then
    cached && echo "$prefix"
    exit
fi
if cached; then
    echo "$prefix"
    exit 0
fi
work=$prefix.work
mkdir -p "$work"

# apt-get source needs a deb-src entry: the same archive as the machine's own
# Debian entry, for bookworm's main. It goes in a source list and package
# lists of this build's own, so the machine's apt set-up is left as it was.
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
apt=(apt-get -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
    -o APT::Sandbox::User="$(id -un)")  # apt's own user cannot reach a home folder
if ! ls "$apt_dir/lists/"*Sources* >/dev/null 2>&1; then
    uri=$(awk '/^URIs:/ && $2 ~ /debian\/?$/ {print $2; exit}' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
    [ -n "$uri" ] || uri=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
    [ -n "$uri" ] || { echo "windows-qt: no Debian archive entry to take a deb-src from" >&2; exit 1; }
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri bookworm main" >"$apt_dir/sources.list"
    "${apt[@]}" update -q >&2
fi

src=$(ls -d "$work"/qt6-base-6.4.2* 2>/dev/null | head -n 1 || true)
if [ -z "$src" ]; then
    (cd "$work" && "${apt[@]}" source --download-only -q qt6-base >&2 &&
        dpkg-source -x --no-check qt6-base_6.4.2*.dsc >&2)
    src=$(ls -d "$work"/qt6-base-6.4.2* | head -n 1)
fi

# The toolchain goes beside the Qt it builds: Qt's own toolchain file names it.
mkdir -p "$prefix"
cp scripts/mingw64.cmake "$prefix/mingw64.cmake"

# Debian's tarball lacks src/3rdparty/wintab (tablet events off), and the
# Windows platform plugin of 6.4.2 needs OpenGL on to compile.
kind=(-DBUILD_SHARED_LIBS=OFF)
[ $shared -eq 1 ] && kind=(-DBUILD_SHARED_LIBS=ON)
cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${kind[@]}" -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_opengl=ON -DINPUT_opengl=desktop \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF >&2
cmake --build "$work/build" >&2
cmake --install "$work/build" >&2

if [ $shared -eq 1 ]; then
    # MinGW's runtime, which Qt's DLLs import, in Qt's bin as in Qt's kit.
    cp /usr/lib/gcc/x86_64-w64-mingw32/12-posix/{libstdc++-6.dll,libgcc_s_seh-1.dll} \
        /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$prefix/bin/"
fi
rm -rf "$work"
echo "$prefix"
