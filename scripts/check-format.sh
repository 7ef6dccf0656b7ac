#!/usr/bin/env bash
# Checks every C++ source and header of the repository (build folders aside) against the
# repository's .clang-format and names the files that differ from it.
set -euo pipefail
cd "$(dirname "$0")/.."

if report=$(find . \( -path ./.git -o -path './build*' \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.cc' -o -name '*.cxx' -o -name '*.h' -o -name '*.hpp' \) -print0 |
    xargs -0 --no-run-if-empty clang-format --style=file --dry-run --Werror 2>&1); then
    echo "Every C++ file matches .clang-format."
    exit 0
fi

# Each difference is reported as "FILE:LINE:COLUMN: error: ..."; anything else is shown as it is.
files=$(sed -n 's|^\./\(.*\):[0-9]*:[0-9]*: error: .*clang-format-violations.*|\1|p' <<<"$report" |
    sort -u)
if [ -n "$files" ]; then
    echo "These files differ from the layout in .clang-format:" >&2
    sed 's/^/  /' <<<"$files" >&2
    echo "Format them with: clang-format -i FILE..." >&2
else
    echo "clang-format failed:" >&2
    echo "$report" >&2
fi
exit 1
