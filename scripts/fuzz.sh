#!/usr/bin/env bash
# Builds the fuzz targets of the data layer and of the JPEG marker reader with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, runs each on its kept crash inputs and then
# fuzzes it for SECONDS_PER_TARGET seconds (default 60; 0 = no time limit) on top of its corpus.
# Any crash, leak, timeout or memory blow-up fails the script; the input that caused it is left in
# build-fuzz/fuzz-artifacts/<target>/.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET [LIBFUZZER_OPTION...]]
#
# Further options go to libFuzzer as they are (e.g. -runs=10000000). TVR_FUZZ_TARGETS, a list of
# target names, runs only those.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true

scripts/install-deps.sh

build=build-fuzz
fuzz=tests/fuzz
all_targets=(fuzz_xml fuzz_string_list fuzz_str_to_int fuzz_list_file fuzz_config fuzz_master_build
    fuzz_jpeg_frame)
read -r -a targets <<<"${TVR_FUZZ_TARGETS:-${all_targets[*]}}"

# The longest input each target is given; the master data's is bounded so that a build stays
# short. Targets that read XML get its tokens.
declare -A max_len=([fuzz_xml]=16384 [fuzz_string_list]=1024 [fuzz_str_to_int]=64
    [fuzz_list_file]=4096 [fuzz_config]=4096 [fuzz_master_build]=16384 [fuzz_jpeg_frame]=16384)
declare -A dict=([fuzz_xml]=xml.dict [fuzz_list_file]=xml.dict [fuzz_config]=xml.dict
    [fuzz_master_build]=xml.dict)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTVR_WERROR=ON \
    -DTVR_DATA_ONLY=ON -DTVR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"

corpus=$build/fuzz-corpus
artifacts=$build/fuzz-artifacts
master=resources/master/master.xml

# Figure entries of the master data, each alone and in runs of four (multi-base groups come in
# fours), as master texts.
master_slices() {
    local folder=$1
    awk -v folder="$folder" '
        function save(name, text) { printf "<master ver=\"12\">\n%s</master>\n", text > (folder "/" name); close(folder "/" name) }
        /^  <fig / { entry = "" }
        { entry = entry $0 "\n" }
        /^  <\/fig>/ {
            n++; save("entry-" n, entry); group = group entry
            if (n % 4 == 0) { save("group-" n, group); group = "" }
        }' "$master"
}

# List files naming the master data's figures, eight to a file.
master_lists() {
    local folder=$1
    grep -o '<fig num="[^"]*"' "$master" | cut -d'"' -f2 | awk -v folder="$folder" '
        { file = folder "/list-" int((NR - 1) / 8)
          if ((NR - 1) % 8 == 0) printf "<army>\r\n" > file
          printf "  <figure count=\"%d\" id=\"%s\"/>\r\n", NR % 3 + 1, $0 > file
          if (NR % 8 == 0) { printf "</army>\r\n" > file; close(file) } }
        END { if (NR % 8 != 0) printf "</army>\r\n" > file }'
}

# The working corpus of each target: what earlier runs found, the committed seeds and inputs made
# from the master data.
for target in "${targets[@]}"; do
    mkdir -p "$corpus/$target" "$artifacts/$target"
    if [ -d "$fuzz/seeds/$target" ]; then cp "$fuzz/seeds/$target"/* "$corpus/$target/"; fi
done
for target in fuzz_xml fuzz_master_build; do
    if [ -d "$corpus/$target" ]; then master_slices "$corpus/$target"; fi
done
if [ -d "$corpus/fuzz_list_file" ]; then master_lists "$corpus/fuzz_list_file"; fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=()
for target in "${targets[@]}"; do
    binary=$build/tests/fuzz/$target
    options=(-timeout=10 -rss_limit_mb=2048 -max_len="${max_len[$target]}"
        -artifact_prefix="$PWD/$artifacts/$target/" -print_final_stats=1)
    if [ -n "${dict[$target]:-}" ]; then options+=(-dict="$fuzz/${dict[$target]}"); fi
    log=$build/$target.log

    if [ -d "$fuzz/regressions/$target" ]; then
        if ! "$binary" "${options[@]}" "$fuzz/regressions/$target"/* >"$log" 2>&1; then
            tail -n 30 "$log"
            echo "$target: a kept crash input fails again (log: $log)"
            failed+=("$target")
            continue
        fi
    fi

    start=$(date +%s)
    if "$binary" "${options[@]}" -max_total_time="$seconds" "$@" "$corpus/$target" >"$log" 2>&1; then
        status=ok
    else
        status=FAILED
        failed+=("$target")
        tail -n 40 "$log"
    fi
    elapsed=$(($(date +%s) - start))
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "$target: $status, ${executions:-?} executions in $elapsed s, corpus $(ls "$corpus/$target" | wc -l) inputs (log: $log)"
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing failed: ${failed[*]}; the inputs are in $artifacts/" >&2
    exit 1
fi
