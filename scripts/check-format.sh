#!/usr/bin/env bash
# Checks every C++ source and header of the repository (build folders aside) against the
# repository's .clang-format and names the files that differ from it. The layout is that of the
# clang-format that scripts/install-deps.sh installs: other versions lay some lines out otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
    echo "$formatter is needed (scripts/install-deps.sh installs it)." >&2
    if command -v clang-format >/dev/null; then
        echo "Found $(clang-format --version), whose layout may differ." >&2
    fi
    exit 1
fi

if report=$(find . \( -path ./.git -o -path './build*' \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.cc' -o -name '*.cxx' -o -name '*.h' -o -name '*.hpp' \) -print0 |
    xargs -0 --no-run-if-empty "$formatter" --style=file --dry-run --Werror 2>&1); then
    echo "Every C++ file matches .clang-format."
    exit 0
fi

# Each difference is reported as "FILE:LINE:COLUMN: error: ..."; anything else is shown as it is.
files=$(sed -n 's|^\./\(.*\):[0-9]*:[0-9]*: error: .*clang-format-violations.*|\1|p' <<<"$report" |
    sort -u)
if [ -n "$files" ]; then
    echo "These files differ from the layout in .clang-format:" >&2
    sed 's/^/  /' <<<"$files" >&2
    echo "Format them with: $formatter -i FILE..." >&2
else
    echo "$formatter failed:" >&2
    echo "$report" >&2
fi
exit 1
