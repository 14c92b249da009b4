#!/bin/sh
# Random input over every scene the app registers, at three screen sizes, one
# process per core. Give it a build directory; the sanitizer build is the one
# that finds the most. Flags after the directory go to wumbly_monkey:
#
#   tools/monkey.sh build-sanitize                      # what the test command runs
#   tools/monkey.sh build-sanitize --events 200000 --seed 42   # a long run
#
# Each shard's output is shown when it ends; on a failure, the run it started
# last is the one to replay (the command is printed).
set -e
cd "$(dirname "$0")/.."
BUILD="${1:?usage: tools/monkey.sh BUILD_DIR [wumbly_monkey flags]}"
shift
JOBS="${JOBS:-$(nproc)}"
MONKEY="$BUILD/wumbly_monkey"
[ -x "$MONKEY" ] || { echo "monkey: $MONKEY is not built" >&2; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The sanitizers as the test command sets them, when run on its own.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(pwd)/tools/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
SCENES=$("$MONKEY" --list-scenes | wc -l)
[ "$JOBS" -gt "$SCENES" ] && JOBS="$SCENES"

LOGS=$(mktemp -d)
trap 'rm -rf "$LOGS"' EXIT
k=0
while [ "$k" -lt "$JOBS" ]; do
  ( rc=0
    "$MONKEY" --shard "$k/$JOBS" "$@" >"$LOGS/$k.log" 2>&1 || rc=$?
    echo "$rc" >"$LOGS/$k.rc" ) &
  k=$((k + 1))
done
wait

failed=0
k=0
while [ "$k" -lt "$JOBS" ]; do
  rc=$(cat "$LOGS/$k.rc")
  if [ "$rc" -eq 0 ]; then
    grep -v '^monkey: start ' "$LOGS/$k.log"
  else
    failed=1
    cat "$LOGS/$k.log"
    last=$(grep '^monkey: start ' "$LOGS/$k.log" | tail -1 | sed 's/^monkey: start //')
    replay=$(grep '^monkey:   wumbly_monkey ' "$LOGS/$k.log" | head -1 | sed 's/^monkey:   wumbly_monkey //')
    scene=${last% *}
    size=${last##* }
    echo "monkey: FAILED (exit $rc) in $last; replay with:" >&2
    echo "  $MONKEY $(echo "$replay" | sed "s/--scene NAME --size WxH/--scene '$scene' --size $size/")" >&2
  fi
  k=$((k + 1))
done
exit "$failed"
