#!/bin/sh
# What playing a game costs beside its nearest peer and beside the floor, with
# one hand (bench/desktop/hand: 60 pointer moves a second through XTest, on
# its own clock) for every program, on Xvfb without a GPU:
#
#   piano    Wumbly's Game1_Piano   GCompris's play_piano            taps on the keys
#   dots     Game12_Dots            clickanddraw                     taps on the dots
#   animals  Game8_Animals          explore_farm_animals             taps on the animals
#   shapes   Game5_Shapes           babyshapes                       taps on the toys / drags onto outlines
#   moles    Game6_Mole             clickgame                        taps over the holes/sea
#   paint    Game4_Paint            Tux Paint                        a full-page zig-zag, pressed
#   floor    a bare SDL2 window clearing and presenting the whole window 60 times a second
#            (the hand's rate), played with the piano's taps: the least a program
#            answering the hand frame by frame costs
#
# Every program runs at the same window size, on an Xvfb screen of that size
# (GCompris sizes itself from the screen). Each size has two displays, one
# for the floor and the first half of the games, one for the rest; all the
# displays run side by side, and on each the programs take turns, round after
# round, every game beside its peer in alternating order. Each is measured
# for --seconds (10) of play after it settled: its window shows something,
# its own first dialogs are tapped away, and its CPU went quiet (under 2 % of
# a core for half a second) or, for a program that moves by itself, steady
# (two half-seconds alike, under half a core); "busy" where neither came
# within 15 s. Printed: CPU seconds per 10 s (median and the range over the
# rounds), the ratio to the peer and to the floor, and the peak resident
# memory.
#
# Then painting alone, on a 3840x2160 screen: a small circle against the
# full-page zig-zag at 1280x720, and at 3840x2160 the same strokes (the same
# pixels, in the middle of the window) and the zig-zag across the whole page.
#
#   bench/desktop/played_vs_peers.sh [--build DIR] [--rounds N] [--seconds S]
#       [--size WxH]... [--games "piano dots ..."] [--no-paint-sizes] [--shots DIR]
#       [--results FILE]
#
# --shots keeps a picture of every program's window at the end of its play
# (xwd files), to see that the hand hit what it should.
#
# Needs Xvfb and a build with the benchmarks (hand needs libxtst-dev). The
# peers, for measuring only, are installed if missing: tuxpaint, gcompris-qt
# with the Qt picture plugins its activities draw with (libqt5svg5,
# qt5-image-formats-plugins for WebP). GCompris draws with Qt Quick's software
# renderer (--software-renderer), so it needs no OpenGL under Xvfb. A full run
# (3 rounds, two sizes, paint sizes) takes about 5 minutes; --results FILE
# keeps every round's figures.
set -e
cd "$(dirname "$0")/../.."
BUILD=build
ROUNDS=3
STRETCH=10
SIZES=""
GAMES="piano dots animals shapes moles paint"
PAINT_SIZES=1
SHOTS=""
RESULTS=""
usage() {
  echo "usage: $0 [--build DIR] [--rounds N] [--seconds S] [--size WxH]... [--games LIST] [--no-paint-sizes]" \
    "[--shots DIR] [--results FILE]" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case "$1" in
    --build) BUILD="$2"; shift 2 ;;
    --rounds) ROUNDS="$2"; shift 2 ;;
    --seconds) STRETCH="$2"; shift 2 ;;
    --size) SIZES="$SIZES $2"; shift 2 ;;
    --games) GAMES="$2"; shift 2 ;;
    --no-paint-sizes) PAINT_SIZES=0; shift ;;
    --shots) SHOTS="$2"; shift 2 ;;
    --results) RESULTS="$2"; shift 2 ;;
    *) usage ;;
  esac
done
[ -n "$SIZES" ] || SIZES="1280x720 1920x1080"
for s in $SIZES; do
  echo "$s" | grep -Eq '^[0-9]+x[0-9]+$' || usage
done
for g in $GAMES; do
  case "$g" in piano | dots | animals | shapes | moles | paint) ;; *) usage ;; esac
done
echo "$ROUNDS" | grep -Eq '^[1-9][0-9]*$' || usage

# Debian keeps the peers in /usr/games.
PATH="$PATH:/usr/games"
export PATH
installPackage() {  # PACKAGE
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed" && return 0
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "played_vs_peers: installing $1 for the measurement" >&2
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "$1" >/dev/null
}
for p in xvfb tuxpaint gcompris-qt libqt5svg5 qt5-image-formats-plugins libxtst-dev; do
  installPackage "$p"
done
# hand is built only where libxtst-dev was there when the build was configured.
[ -x "$BUILD/hand" ] || cmake "$BUILD" >/dev/null
for t in wumbly bare_window window_watch hand; do
  [ -x "$BUILD/$t" ] || cmake --build "$BUILD" --target "$t" >/dev/null
done
BIN=$(cd "$BUILD" && pwd)

WORK=$(mktemp -d)
PIDS=""
cleanup() {
  for p in $PIDS; do kill "$p" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
[ -z "$SHOTS" ] || mkdir -p "$SHOTS"

# No sound device on Xvfb: Wumbly mixes into SDL's dummy device, GCompris
# finds no PulseAudio and Tux Paint is told --nosound.
export SDL_AUDIODRIVER=dummy
# The floor draws as Wumbly does without a GPU: software, into the window.
export SDL_FRAMEBUFFER_ACCELERATION=0

# GCompris as a returning user finds it: windowed, muted, software-drawn, past
# the first start's welcome and not fetching voices from the network.
gcomprisHome() {  # DIR
  mkdir -p "$1/.config/gcompris" "$1/runtime"
  chmod 700 "$1/runtime"
  cat >"$1/.config/gcompris/gcompris-qt.conf" <<'EOF'
[General]
enableAudioEffects=false
enableAudioVoices=false
isFullscreen=false
isAutomaticDownloadsEnabled=false

[Internal]
exeCount=5
lastGCVersionRan=30100

[Admin]
renderer=software
EOF
}

# The hand's strokes, in fractions of the window (see bench/desktop/hand.cpp):
# where each program's keys, dots, animals, shapes and holes are.
TAP="--glide 10 --hold 3"
DRAG="--glide 10 --segment 20"
PAINT="--glide 10 --segment 10"
keysAt() {  # X0 STEP Y: eight keys from X0, STEP apart
  awk -v x="$1" -v d="$2" -v y="$3" 'BEGIN { for (k = 0; k < 8; k++) printf "%.3f,%.3f ", x + k * d, y }'
}
W_PIANO="$TAP $(keysAt 0.104 0.1125 0.667)"
G_PIANO="$TAP $(keysAt 0.215 0.0715 0.758)"
# The dots in their order.
W_DOTS="$TAP 0.372,0.901 0.628,0.901 0.628,0.583 0.696,0.583 0.628,0.474 0.628,0.279 0.568,0.279 0.568,0.381
  0.500,0.271 0.303,0.583 0.372,0.583"
G_DOTS="$TAP 0.505,0.179 0.398,0.319 0.614,0.317 0.441,0.547 0.573,0.547"
W_ANIMALS="$TAP 0.159,0.458 0.329,0.458 0.500,0.458 0.670,0.458 0.841,0.458
  0.159,0.761 0.329,0.761 0.500,0.761 0.670,0.761 0.841,0.761"
# An animal tapped in GCompris opens a page about it, closed by its cross.
G_ANIMALS="$TAP"
for p in 0.379,0.451 0.474,0.472 0.552,0.556 0.455,0.597 0.365,0.621 0.634,0.579 0.434,0.715 0.574,0.694; do
  G_ANIMALS="$G_ANIMALS $p 0.960,0.070"
done
# Wumbly's shapes are tapped (the toy that matches the drawing), GCompris's
# dragged onto their outlines: each game played as it is played.
W_SHAPES="$TAP 0.557,0.222 0.713,0.222 0.870,0.222 0.557,0.500 0.713,0.500 0.870,0.500 0.557,0.778 0.713,0.778
  0.870,0.778"
G_SHAPES="$DRAG \"0.048,0.083 0.277,0.208\" \"0.048,0.250 0.548,0.208\" \"0.048,0.417 0.819,0.208\""
W_MOLES="$TAP 0.367,0.375 0.500,0.375 0.632,0.375 0.367,0.611 0.500,0.611 0.632,0.611 0.367,0.847 0.500,0.847 0.632,0.847"
G_MOLES="$TAP 0.25,0.25 0.50,0.25 0.75,0.25 0.25,0.45 0.50,0.45 0.75,0.45 0.25,0.65 0.50,0.65 0.75,0.65"
ZIGZAG="zigzag:0.15,0.10,0.85,0.78,8"
CIRCLE="circle:0.50,0.45,0.05,24"
# GCompris's first dialog ("this activity requires sound"): Continue; the
# piano then waits for "I am Ready".
G_CONTINUE="0.5,0.742"
G_READY="0.5,0.5"

gcompris() {  # ACTIVITY WxH: the command line
  echo "gcompris-qt --launch $1 -w -m --software-renderer --qwindowgeometry $2+0+0"
}

# One measurement: prints "cpu_s_per_10s peak_rss_mb settled_s quiet|steady|busy
# hand_rate hand_moves", or nothing when it failed (the reason is in the lane's log).
# measure LOG SETTLE_MAX PREPARE HAND_ARGS -- PROGRAM ARGS...
measure() {
  # The strokes go to a shell on one line: a line break there would end the command.
  log=$1 settleMax=$2 prepare=$3 handArgs=$(printf '%s' "$4" | tr '\n' ' ')
  shift 4
  [ "$1" = "--" ] && shift
  during="$BIN/hand --window \"\$WATCH_WINDOW\" --seconds $STRETCH $handArgs"
  [ -z "$SHOT" ] || during="$during; xwd -silent -id \"\$WATCH_WINDOW\" -out '$SHOT'"
  if [ -n "$prepare" ]; then
    set -- --prepare "$prepare" -- "$@"
  else
    set -- -- "$@"
  fi
  out=$("$BIN/window_watch" --settle-max "$settleMax" --during "$during" "$@" 2>>"$log" | tr '\n' ' ') || true
  echo "$out" | awk '
    { for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] } }
    END {
      if (v["cpu_s"] == "" || v["stretch_s"] == "") exit
      printf "%.3f %s %s %s %s %s\n", v["cpu_s"] * 10 / v["stretch_s"], v["peak_rss_mb"], v["settled_s"], v["settled"],
        v["hand_rate"], v["hand_moves"]
    }'
}

# Taps through the hand, for getting past a program's own dialogs; each
# waits for what it taps to be there (GCompris slides its dialogs in and out).
tapCmd() {  # POINT...
  cmd=""
  for p in "$@"; do
    cmd="${cmd}sleep 2.5 && $BIN/hand --window \"\$WATCH_WINDOW\" --seconds 0.2 $p > /dev/null && "
  done
  echo "${cmd}sleep 1"
}

# One display and its programs, round after round: lane NAME SCREEN JOB...
# Each JOB is a word that job() below knows; results go to $WORK/results
# under NAME. Its programs end with its X server (they lose their display).
lane() {
  name=$1 screen=$2
  shift 2
  dir=$(mktemp -d "$WORK/lane.XXXXXX")
  mkfifo "$dir/display"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null' EXIT
  trap 'exit 143' TERM INT
  read -r number <"$dir/display"
  DISPLAY=":$number"
  export DISPLAY
  r=1
  while [ "$r" -le "$ROUNDS" ]; do
    for j in "$@"; do
      SHOT=""
      [ -z "$SHOTS" ] || SHOT="$SHOTS/$name-$j-$r.xwd"
      line=$(job "$j" "$dir")
      echo "$name $j $r $line" >>"$WORK/results"
    done
    # Wumbly first in odd rounds, its peer first in even ones.
    set -- $(for j in "$@"; do echo "$j"; done | awk '
      { a[NR] = $0 } END {
        for (i = 1; i <= NR; i++) {
          if (a[i] ~ /^w_/ && a[i + 1] ~ /^p_/) { print a[i + 1]; print a[i]; i++ }
          else if (a[i] ~ /^p_/ && a[i + 1] ~ /^w_/) { print a[i + 1]; print a[i]; i++ }
          else print a[i]
        }
      }')
    r=$((r + 1))
  done
}

# A job's name is w_GAME (Wumbly), p_GAME (its peer), floor or paint_*; the
# size is the lane's ($SIZE).
job() {  # NAME DIR
  j=$1 dir=$2
  log="$dir/watch.log"
  # Every round starts each game where a child's first play starts: the
  # progress the last round saved is dropped (Wumbly's settings, GCompris's
  # settings and levels, Tux Paint's drawings); what a program keeps only to
  # start sooner (Wumbly's picture cache, GCompris's compiled screens) stays.
  rm -rf "$dir/data" "$dir/gcompris/.local/share/GCompris" "$dir/tux/saved"
  gcomprisHome "$dir/gcompris"
  wumbly="$BIN/wumbly --size $SIZE --seed 1 --data-dir $dir/data"
  export WUMBLY_PICTURE_CACHE="$dir/pictures"
  case "$j" in
    floor) measure "$log" 5 "" "$W_PIANO" -- "$BIN/bare_window" --software --fps 60 --size "$SIZE" ;;
    w_piano) measure "$log" 5 "" "$W_PIANO" -- $wumbly --scene Game1_Piano ;;
    w_dots) measure "$log" 5 "" "$W_DOTS" -- $wumbly --scene Game12_Dots ;;
    w_animals) measure "$log" 5 "" "$W_ANIMALS" -- $wumbly --scene Game8_Animals ;;
    w_shapes) measure "$log" 5 "" "$W_SHAPES" -- $wumbly --scene Game5_Shapes ;;
    w_moles) measure "$log" 5 "" "$W_MOLES" -- $wumbly --scene Game6_Mole ;;
    w_paint) measure "$log" 5 "" "$PAINT $ZIGZAG" -- $wumbly --scene Game4_Paint ;;
    p_paint)
      # Tux Paint starts with its thinnest brush; a round one about as wide
      # as Wumbly's is picked first (the brushes' column, 24 px from the
      # right), twice, since Tux Paint is briefly quiet while it still loads
      # and drops what comes then.
      export HOME="$dir/tux"
      brush="--pixels $((${SIZE%x*} - 24)),135"
      measure "$log" 15 "$(tapCmd "$brush" "$brush")" "$PAINT $ZIGZAG" -- \
        tuxpaint --windowed "--$SIZE" --nosound --noprint --nolockfile --startblank --savedir "$dir/tux/saved"
      ;;
    p_*)
      game=${j#p_}
      case "$game" in
        piano) activity=play_piano prepare=$(tapCmd "$G_CONTINUE" "$G_READY") hand=$G_PIANO ;;
        dots) activity=clickanddraw prepare="" hand=$G_DOTS ;;
        animals) activity=explore_farm_animals prepare=$(tapCmd "$G_CONTINUE") hand=$G_ANIMALS ;;
        shapes) activity=babyshapes prepare="" hand=$G_SHAPES ;;
        moles) activity=clickgame prepare="" hand=$G_MOLES ;;
      esac
      export HOME="$dir/gcompris" XDG_RUNTIME_DIR="$dir/gcompris/runtime"
      measure "$log" 15 "$prepare" "$hand" -- $(gcompris "$activity" "$SIZE")
      ;;
    paint_*)
      # paint_SIZE_STROKE: painting at SIZE with STROKE on the lane's big screen.
      rest=${j#paint_}
      size=${rest%%_*} stroke=${rest#*_}
      wumbly="$BIN/wumbly --size $size --seed 1 --data-dir $dir/data"
      case "$stroke" in
        zigzag) hand="$PAINT $ZIGZAG" ;;
        circle) hand="--glide 10 --segment 3 $CIRCLE" ;;
        # The 1280x720 strokes' own pixels, in the middle of the bigger window.
        samezigzag) hand="$PAINT --pixels $(inPixels "$ZIGZAG" "$size")" ;;
        samecircle) hand="--glide 10 --segment 3 --pixels $(inPixels "$CIRCLE" "$size")" ;;
      esac
      measure "$log" 5 "" "$hand" -- $wumbly --scene Game4_Paint
      ;;
  esac
}

# A zigzag: or circle: stroke drawn at 1280x720, as pixels of a window of
# SIZE with the 1280x720 area in its middle.
inPixels() {  # STROKE SIZE
  echo "$1" | awk -v size="$2" '{
    split(size, s, "x"); ox = (s[1] - 1280) / 2; oy = (s[2] - 720) / 2
    kind = substr($0, 1, index($0, ":")); n = split(substr($0, length(kind) + 1), v, ",")
    if (kind == "zigzag:")
      printf "zigzag:%.0f,%.0f,%.0f,%.0f,%d", ox + v[1] * 1279, oy + v[2] * 719, ox + v[3] * 1279, oy + v[4] * 719, v[5]
    else
      printf "circle:%.0f,%.0f,%.0f,%d", ox + v[1] * 1279, oy + v[2] * 719, v[3] * 719, v[4]
  }'
}

: >"$WORK/results"
started=$(date +%s)
echo "Xvfb without a GPU; sizes:$SIZES; $ROUNDS round(s) of $STRETCH s each; games: $GAMES"
half=$(($(echo $GAMES | wc -w) / 2 + 1))
for size in $SIZES; do
  first="floor" rest=""
  k=1
  for g in $GAMES; do
    if [ "$k" -lt "$half" ]; then first="$first w_$g p_$g"; else rest="$rest w_$g p_$g"; fi
    k=$((k + 1))
  done
  (SIZE=$size lane "$size" "$size" $first) &
  PIDS="$PIDS $!"
  if [ -n "$rest" ]; then
    (SIZE=$size lane "$size" "$size" $rest) &
    PIDS="$PIDS $!"
  fi
done
if [ "$PAINT_SIZES" = 1 ]; then
  (SIZE=3840x2160 lane paint 3840x2160 paint_1280x720_zigzag paint_1280x720_circle paint_3840x2160_samezigzag \
    paint_3840x2160_samecircle paint_3840x2160_zigzag) &
  PIDS="$PIDS $!"
fi
wait
echo "($(($(date +%s) - started)) s)"
[ -z "$RESULTS" ] || cp "$WORK/results" "$RESULTS"
echo

# Median and range over the rounds of column COL of the results of LANE JOB.
summary() {  # LANE JOB COL: "median min max", or "- - -"
  awk -v l="$1" -v j="$2" -v c="$3" '$1 == l && $2 == j && NF >= 9 { print $c }' "$WORK/results" | sort -g | awk '
    { v[NR] = $1 } END {
      if (!NR) { print "- - -"; exit }
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      print m, v[1], v[NR]
    }'
}
cell() {  # LANE JOB: "median [min–max]" of CPU-s per 10 s
  set -- $(summary "$1" "$2" 4)
  [ "$1" = "-" ] && { echo "failed"; return; }
  printf '%.2f [%.2f-%.2f]' "$1" "$2" "$3"
}
median() { summary "$1" "$2" 4 | cut -d' ' -f1; }
rss() { summary "$1" "$2" 5 | cut -d' ' -f1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "-" && b != "-" && b > 0) printf "%.2f", a / b; else printf "-" }'; }
# Programs that never went quiet before their play, and hands that missed their rate.
notes() {  # LANE JOB
  awk -v l="$1" -v j="$2" '$1 == l && $2 == j && NF >= 9 {
      if ($7 == "busy") busy++
      if ($8 < 59.5 || $8 > 60.5) off = off " " $8 "/s"
    } END { if (busy) printf " busy×%d", busy; if (off) printf " hand at%s", off }' "$WORK/results"
}

peerName() {
  case "$1" in
    piano) echo play_piano ;; dots) echo clickanddraw ;; animals) echo explore_farm_animals ;;
    shapes) echo babyshapes ;; moles) echo clickgame ;; paint) echo "Tux Paint" ;;
  esac
}
for size in $SIZES; do
  floor=$(median "$size" floor)
  echo "== $size, played $STRETCH s at 60 moves a second: CPU s per 10 s, median [range] of $ROUNDS; peak RSS MB"
  printf '%-8s %-20s %-20s %-20s %6s %6s %6s %6s\n' "" "Wumbly" "peer" "" "/peer" "/floor" "RSS" "peer"
  printf '%-8s %-20s %-20s %-20s\n' "floor" "$(cell "$size" floor)" "" "bare window, 60 Hz$(notes "$size" floor)"
  for g in $GAMES; do
    w=$(median "$size" "w_$g")
    p=$(median "$size" "p_$g")
    printf '%-8s %-20s %-20s %-20s %6s %6s %6s %6s%s%s\n' "$g" "$(cell "$size" "w_$g")" "$(cell "$size" "p_$g")" \
      "$(peerName "$g")" "$(ratio "$w" "$p")" "$(ratio "$w" "$floor")" "$(rss "$size" "w_$g")" "$(rss "$size" "p_$g")" \
      "$(notes "$size" "w_$g")" "$(notes "$size" "p_$g" | sed 's/ / peer /')"
  done
  echo
done
if [ "$PAINT_SIZES" = 1 ]; then
  zz=$(median paint paint_1280x720_zigzag)
  echo "== painting (Game4_Paint) by stroke and window: CPU s per 10 s, median [range] of $ROUNDS"
  printf '%-44s %-20s %8s\n' "" "CPU s" "/1280 zz"
  for j in paint_1280x720_zigzag:"1280x720, full-page zig-zag" paint_1280x720_circle:"1280x720, small circle" \
    paint_3840x2160_samezigzag:"3840x2160, the 1280x720 zig-zag's pixels" \
    paint_3840x2160_samecircle:"3840x2160, the 1280x720 circle's pixels" \
    paint_3840x2160_zigzag:"3840x2160, full-page zig-zag"; do
    name=${j%%:*}
    printf '%-44s %-20s %8s%s\n' "${j#*:}" "$(cell paint "$name")" "$(ratio "$(median paint "$name")" "$zz")" \
      "$(notes paint "$name")"
  done
  echo
fi
# The programs' own chatter is left in the logs; the watcher's complaints are shown.
if grep -qh '^window_watch:' "$WORK"/*/watch.log 2>/dev/null; then
  echo "(what the watcher said:)"
  grep -h '^window_watch:' "$WORK"/*/watch.log | sort | uniq -c
fi
