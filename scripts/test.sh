#!/usr/bin/env bash
# Installs what is missing, checks the source layout, builds everything and runs every test; then
# builds the tests of every layer and the end-to-end tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them there too.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# Before the long build, so that a layout slip fails at once.
scripts/check-format.sh

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTVR_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# Only the test programs (and the tools and saver they start) are built under the sanitizers;
# ctest leaves out the tests of the targets not built there. The programs the tests start, and the
# tools the build runs, inherit the sanitizer settings; the suppressions name leaks proven to lie
# in the libraries we use. GCC 12's sanitizer runtime takes some of glibc's dynamic thread-local
# blocks for blocks of an older glibc and reads past them, so that LeakSanitizer's exit check now
# and then crashes ("Tracer caught signal 11") in a program with threads: it leaves
# __tls_get_addr alone.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizers/lsan.supp"
sanitized=(data_tests platform_tests platform_x11_tests controls_tests card_tests host_tests
    settings_tests tvrdata_tests tvrcard_tests e2e_tests wayland_tests)
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTVR_WERROR=ON -DTVR_DATA_ONLY=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build-sanitize -j "$jobs" --target "${sanitized[@]}"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -E '_NOT_BUILT$'

# The data layer's fuzz targets, each for a short while on top of its corpus.
scripts/fuzz.sh 30
