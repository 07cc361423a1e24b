#!/usr/bin/env bash
# The C libraries the browser build links, compiled with emcc from Debian's own source packages
# (deb-src of the archive apt already uses), never from emscripten's downloading ports. Built once
# per package version into a cache folder shared by every checkout; prints that folder's prefix.
#   scripts/web-deps.sh [PREFIX]     default: ${XDG_CACHE_HOME:-~/.cache}/orrin/web-deps
set -euo pipefail
# Everything but the prefix goes to stderr.
exec 3>&1 1>&2

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PREFIX="${1:-${ORRIN_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/orrin/web-deps}}"
SOURCES="$PREFIX/src"
JOBS="${ORRIN_WEB_JOBS:-5}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

say() { echo "web-deps: $*" >&2; }

# deb-src stanzas beside each deb stanza of Debian's own archive, once.
enable_sources() {
    [ -n "$(apt-cache showsrc freetype 2>/dev/null)" ] && return 0
    local list=/etc/apt/sources.list.d/orrin-deb-src.sources
    say "adding deb-src for Debian's archive ($list)"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $SUDO tee "$list" >/dev/null
    else
        grep -h '^deb http' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            $SUDO tee /etc/apt/sources.list.d/orrin-deb-src.list >/dev/null
    fi
    $SUDO apt-get update -qq
}

source_version() { apt-cache showsrc "$1" | sed -n 's/^Version: //p' | head -1; }

# The unpacked source of a Debian source package at the version apt offers; its folder on stdout.
fetch() {
    local package="$1" version
    version="$(source_version "$package")"
    local upstream="${version#*:}"
    upstream="${upstream%-*}"
    local folder="$SOURCES/$package-$version"
    if [ ! -f "$folder/.unpacked" ]; then
        say "apt-get source $package=$version"
        rm -rf "$folder" && mkdir -p "$folder"
        (cd "$folder" && apt-get source -qq "$package=$version" >&2)
        touch "$folder/.unpacked"
    fi
    find "$folder" -mindepth 1 -maxdepth 1 -type d -name "*-${upstream%%[+~]*}*" | head -1
}

# FreeType without its optional codecs: the game's fonts are plain TrueType.
build_freetype() {
    local stamp="$PREFIX/.freetype-$1"
    [ -f "$stamp" ] && return 0
    local source build="$PREFIX/build/freetype"
    source="$(fetch freetype)"
    say "building FreeType from $source"
    rm -rf "$build"
    emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BROTLI=ON -DBUILD_SHARED_LIBS=OFF >&2
    cmake --build "$build" -j"$JOBS" >&2
    cmake --install "$build" >&2
    touch "$stamp"
}

# simdjson from its single-file form; in WebAssembly it runs its portable kernel.
build_simdjson() {
    local stamp="$PREFIX/.simdjson-$1"
    [ -f "$stamp" ] && return 0
    local source
    source="$(fetch simdjson)"
    say "building simdjson from $source"
    mkdir -p "$PREFIX/include" "$PREFIX/lib" "$PREFIX/build"
    em++ -std=c++17 -O2 -fexceptions -c "$source/singleheader/simdjson.cpp" -I"$source/singleheader" \
        -o "$PREFIX/build/simdjson.o"
    rm -f "$PREFIX/lib/libsimdjson.a"
    emar rcs "$PREFIX/lib/libsimdjson.a" "$PREFIX/build/simdjson.o"
    cp "$source/singleheader/simdjson.h" "$PREFIX/include/"
    touch "$stamp"
}

# nlohmann's JSON is headers only: Debian's installed copy serves as it is. Copied once per
# version, never over a copy that builds may be reading.
copy_nlohmann() {
    local stamp="$PREFIX/.nlohmann-$1"
    [ -f "$stamp" ] && return 0
    mkdir -p "$PREFIX/include"
    rm -rf "$PREFIX/include/nlohmann.new"
    cp -r /usr/include/nlohmann "$PREFIX/include/nlohmann.new"
    rm -rf "$PREFIX/include/nlohmann"
    mv "$PREFIX/include/nlohmann.new" "$PREFIX/include/nlohmann"
    touch "$stamp"
}

main() {
    # shellcheck source=scripts/setup.sh
    source "$ROOT/scripts/setup.sh"
    orrin_install_packages "${ORRIN_WEB_PACKAGES[@]}"
    export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
    mkdir -p "$PREFIX"
    exec 9>"$PREFIX/.lock"
    flock 9
    enable_sources
    build_freetype "$(source_version freetype)"
    build_simdjson "$(source_version simdjson)"
    copy_nlohmann "$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)"
    echo "$PREFIX" >&3
}

main
