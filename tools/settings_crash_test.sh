#!/bin/sh
# The settings crash test: two writers save their own key into one settings
# file as fast as they can (the app's store, as two app instances on one data
# directory would), and both are killed with SIGKILL at random moments, over
# and over. After every kill the file must read as a settings file and hold,
# for each key, the value its writer was saving or the one before; the next
# trial carries on from what the file holds, as the next start of the app does.
#
# Then, where strace is installed, exact points: one writer is killed at the
# K-th call of each system call a save makes (open, read, write, fsync,
# rename, close, flock), for K spread from start-up to dozens of saves in.
#
#   tools/settings_crash_test.sh [BUILD_DIR] [TRIALS]     (defaults: build 100)
set -e
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
TRIALS="${2:-100}"
HELPER="$BUILD/wumbly_settings_crash"
[ -x "$HELPER" ] || { echo "settings crash test: $HELPER is not built" >&2; exit 1; }
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
FILE="$DIR/settings.txt"

random() { od -An -N2 -tu2 /dev/urandom | tr -d ' '; }
fail() {
  echo "settings crash test: trial $trial: $*" >&2
  exit 1
}

next_A=1
next_B=1
leftovers=0
trial=1
while [ "$trial" -le "$TRIALS" ]; do
  "$HELPER" write "$FILE" A "$next_A" >"$DIR/A.log" 2>"$DIR/A.err" &
  pid_A=$!
  "$HELPER" write "$FILE" B "$next_B" >"$DIR/B.log" 2>"$DIR/B.err" &
  pid_B=$!
  # Up to 60 ms of saving, then the two die a few milliseconds apart.
  sleep "0.0$(printf %02d $(($(random) % 60)))"
  kill -9 "$pid_A" 2>/dev/null || true
  sleep "0.00$(($(random) % 10))"
  kill -9 "$pid_B" 2>/dev/null || true
  wait "$pid_A" 2>/dev/null || true
  wait "$pid_B" 2>/dev/null || true
  [ -n "$(ls "$DIR" | grep '\.tmp$')" ] && leftovers=$((leftovers + 1))

  if [ -e "$FILE" ] || [ "$next_A$next_B" != "11" ]; then
    "$HELPER" check "$FILE" >"$DIR/values" || fail "the file left does not read"
  else
    : >"$DIR/values"  # killed before the very first save ended
  fi
  for key in A B; do
    [ -s "$DIR/$key.err" ] && fail "writer $key reported: $(cat "$DIR/$key.err")"
    eval "next=\$next_$key"
    last=$(sed -n 's/^saving //p' "$DIR/$key.log" | tail -1)
    got=$(sed -n "s/^$key=//p" "$DIR/values")
    [ "$next" -eq 1 ] && got=${got:-0}  # never saved yet: nothing is 0
    if [ -z "$last" ]; then
      # Killed before it began: the file holds what the last trial left.
      want=$((next - 1))
      [ "${got:-0}" -eq "$want" ] || fail "$key is ${got:-missing}, but no save began after $want"
    else
      [ -n "$got" ] || fail "$key is missing; its writer was saving $last"
      [ "$got" -eq "$last" ] || [ "$got" -eq $((last - 1)) ] ||
        fail "$key is $got, but its writer was saving $last (a value was lost)"
    fi
    eval "next_$key=$((${got:-0} + 1))"
  done
  trial=$((trial + 1))
done
echo "settings crash test: $TRIALS trials, two writers killed in each; every file read and held the last" \
  "value or the one before (A reached $((next_A - 1)), B $((next_B - 1)); $leftovers kills left a temporary" \
  "file, swept by the next start)"

if ! command -v strace >/dev/null 2>&1; then
  echo "settings crash test: strace is not installed; skipping the kills at exact points"
  exit 0
fi
points=0
for call in openat read write fsync rename close flock; do
  for k in 1 2 3 5 8 13 20 30 50 80; do
    trial="$call#$k"
    strace -f -qq -o /dev/null -e trace="$call" -e inject="$call":signal=SIGKILL:when="$k" \
      "$HELPER" write "$FILE" A "$next_A" >"$DIR/A.log" 2>"$DIR/A.err" || true
    grep -q Killed "$DIR/A.err" 2>/dev/null && sed -i '/Killed/d' "$DIR/A.err"
    [ -s "$DIR/A.err" ] && fail "the writer reported: $(cat "$DIR/A.err")"
    "$HELPER" check "$FILE" >"$DIR/values" || fail "the file left does not read"
    last=$(sed -n 's/^saving //p' "$DIR/A.log" | tail -1)
    got=$(sed -n "s/^A=//p" "$DIR/values")
    if [ -z "$last" ]; then
      [ "$got" -eq $((next_A - 1)) ] || fail "A is $got, but no save began after $((next_A - 1))"
    else
      [ "$got" -eq "$last" ] || [ "$got" -eq $((last - 1)) ] ||
        fail "A is $got, but its writer was saving $last (a value was lost)"
    fi
    next_A=$((got + 1))
    points=$((points + 1))
  done
done
echo "settings crash test: $points kills at exact points of start-up and saves; every file read and held" \
  "the last value or the one before"
