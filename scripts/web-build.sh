#!/usr/bin/env bash
# Builds the game for the browser with Debian's emscripten: installs it and the C libraries
# (scripts/web-deps.sh), configures BUILD_DIR with emcmake and builds the bundle (orrin.js, .wasm,
# .data) into BUILD_DIR/bundle, with the page shell staged beside it. Prints that folder last.
#   scripts/web-build.sh [BUILD_DIR] [--release]
# Optimised for speed (what ./play --web and CI use); --release optimises for size instead, the
# bundle to put on a web server (about 7% smaller gzipped). BUILD_DIR defaults to build-web
# (build-web-release with --release) in the checkout.
set -euo pipefail
# Everything but the bundle's folder goes to stderr.
exec 3>&1 1>&2

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="" type=Release suffix=""
for arg in "$@"; do
    case "$arg" in
        --release) type=MinSizeRel suffix=-release ;;
        -*) echo "usage: scripts/web-build.sh [BUILD_DIR] [--release]" >&2; exit 2 ;;
        *) build="$arg" ;;
    esac
done
build="$(realpath -m "${build:-$ROOT/build-web$suffix}")"
jobs="${ORRIN_WEB_JOBS:-5}"

# shellcheck source=scripts/setup.sh
source "$ROOT/scripts/setup.sh"
orrin_install_packages "${ORRIN_WEB_PACKAGES[@]}"
# emcc runs its JavaScript tools on the node on PATH, which finds Debian's acorn only through this.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
deps="$("$ROOT/scripts/web-deps.sh")"

if [ ! -f "$build/build.ninja" ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    emcmake cmake -S "$ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DORRIN_WEB_DEPS="$deps" \
        -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$build/bundle" "${launcher[@]}" >&2
fi
cmake --build "$build" -j"$jobs" >&2
bundle="$build/bundle"
[ -f "$ROOT/app/web/shell/stage.py" ] && python3 "$ROOT/app/web/shell/stage.py" "$bundle" >&2
echo "$bundle" >&3
