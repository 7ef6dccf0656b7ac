#!/usr/bin/env bash
# Installs what is missing, checks the source layout, builds everything and runs every test; then
# builds the data layer again under AddressSanitizer and UndefinedBehaviorSanitizer and runs its
# tests there too.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# Before the long build, so that a layout slip fails at once.
scripts/check-format.sh

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTVR_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTVR_WERROR=ON -DTVR_DATA_ONLY=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
