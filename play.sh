#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) into build/ and starts it.
# Options are passed to the game; see ./play.sh --help.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DRS_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
args=("$@")
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${SDL_VIDEODRIVER:-}" ]]; then
    # No display: run without a window or an audio device.
    if [[ ! " ${args[*]-} " =~ " --headless " ]]; then
        args=(--headless "${args[@]}")
    fi
fi
exec build/ravelstorm "${args[@]}"
