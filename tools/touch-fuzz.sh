#!/bin/bash
# Random touch input through the six touch tests until FRAMES frames have gone through or a
# rule breaks (the surface leaves the screen, a contact table goes wrong); see
# tests/fuzz/TouchFuzz.cpp. Usage: tools/touch-fuzz.sh [FRAMES] [SEED] [BUILD-FOLDER]
set -eu
frames=${1:-1000000}
seed=${2:-1}
build=${3:-build}
cmake --build "$build" --target touch_fuzz >/dev/null
exec "$build/touch_fuzz" "$frames" "$seed"
