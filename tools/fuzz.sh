#!/bin/sh
# Builds the libFuzzer targets (fuzz/) with Clang in build-fuzz and runs
# each of them on its seed corpus (fuzz/corpus/<target>) for a bounded time,
# all at once. Without clang++ it says so and does nothing.
#
#   tools/fuzz.sh                 # 30 s each (the test command runs 20 s)
#   tools/fuzz.sh 3600            # an hour each
#   tools/fuzz.sh 600 png wav     # only these targets (script settings wav png kept_painting picture_cache)
#
# New inputs found go to a scratch corpus, never into the repository; a
# failing input is kept in build-fuzz/findings/ with the command to replay it.
set -e
cd "$(dirname "$0")/.."
EACH="${1:-30}"
[ $# -gt 0 ] && shift
TARGETS="${*:-script settings wav png kept_painting picture_cache}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; skipping the fuzz targets (tools/install-deps.sh installs it)"
  exit 0
fi
JOBS="${JOBS:-$(nproc)}"
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$JOBS" >/dev/null

mkdir -p build-fuzz/findings
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
for t in $TARGETS; do
  mkdir -p "$WORK/$t"
  ( rc=0
    build-fuzz/fuzz_"$t" -max_total_time="$EACH" -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$t-" \
      "$WORK/$t" "fuzz/corpus/$t" >"$WORK/$t.log" 2>&1 || rc=$?
    echo "$rc" >"$WORK/$t.rc" ) &
done
wait

failed=0
for t in $TARGETS; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$WORK/$t.log")
  corpus=$(ls "$WORK/$t" | wc -l)
  if [ "$(cat "$WORK/$t.rc")" -eq 0 ]; then
    echo "fuzz: $t: ${runs:-?} runs in $EACH s, $corpus new inputs, no failure"
  else
    failed=1
    tail -40 "$WORK/$t.log"
    for f in build-fuzz/findings/"$t"-*; do
      [ -e "$f" ] && echo "fuzz: $t FAILED; replay with: build-fuzz/fuzz_$t $f" >&2
    done
  fi
done
exit "$failed"
