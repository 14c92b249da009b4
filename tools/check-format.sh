#!/bin/sh
# Fails when a tracked C++ file differs from the repository's .clang-format;
# `tools/check-format.sh --fix` formats them instead.
set -e
cd "$(dirname "$0")/.."
files=$(git ls-files '*.h' '*.cpp')
if [ "${1:-}" = "--fix" ]; then
  echo "$files" | xargs clang-format -i
  exit 0
fi
echo "$files" | xargs clang-format --dry-run -Werror
echo "format: $(echo "$files" | wc -l) files match .clang-format"
