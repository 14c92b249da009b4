#!/bin/sh
# Compiles one-line probes as each library compiles its own sources: with the
# very command the build uses for one of them (from compile_commands.json),
# so the include root, the fence and every flag are the target's real ones.
# Includes along the layer arrows must build, includes against them must
# not, and SDL's and Box2D's headers build only in their own rooms.
#   check_layers.sh BUILD_DIR SRC
set -u
build="$1" src="$2"
commands="$build/compile_commands.json"
status=0

# The build's command for a source of library $1, as shell words without
# "-o OBJECT -c SOURCE"; empty when the library has no entry (not built here).
# CMake writes one field a line; the command is a JSON string, whose \\ and
# \" are undone here (its own words are then quoted for a shell).
command_of() {
  line=$(grep -m 1 "\"command\": .* -o CMakeFiles/$1\.dir/" "$commands") || return 0
  printf '%s\n' "$line" |
    sed -e 's/^ *"command": "//' -e 's/",$//' -e 's/\\\\/\x01/g' -e 's/\\"/"/g' -e 's/\x01/\\/g' \
      -e 's/ -o [^ ]*//' -e 's/ -c [^ ]*$//' -e 's/ -M[DF] [^ ]*//g' -e 's/ -MT [^ ]*//g' -e 's/ -MD//'
}

# probe ok|fail|fenced LIBRARY HEADER: ok builds; fail does not; fenced does
# not because the fence's stand-in said so (not for some other reason).
probe() {
  cmd=$(command_of "$2")
  if [ -z "$cmd" ]; then
    echo "skipped: $2 is not built here"
    return
  fi
  case "$3" in
    "<"*) line="#include $3" ;;
    *) line="#include \"$3\"" ;;
  esac
  out=$(cd "$build" && printf '%s\n' "$line" | eval "$cmd -fsyntax-only -x c++ -" 2>&1)
  rc=$?
  if [ $rc -eq 0 ]; then
    got=ok
  elif printf '%s' "$out" | grep -q "alone (src/platform/"; then
    got=fenced
  else
    got=fail
  fi
  [ "$1" = fail ] && [ "$got" = fenced ] && got=fail  # refused either way
  if [ "$got" != "$1" ]; then
    echo "wrong: $2 including $3 should be $1, but was $got"
    printf '%s\n' "$out" | head -n 3 | sed 's/^/    /'
    status=1
  else
    echo "right: $2 including $3: $got"
  fi
}

if [ ! -f "$commands" ]; then
  echo "no $commands: configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON"
  exit 1
fi

probe ok wumbly_platform platform/core/engine.h
probe fail wumbly_platform assets/asset_registry.h
probe fail wumbly_platform shell/exit.h
probe fail wumbly_assets round/win_layer.h
probe fail wumbly_ads shell/game_helper.h
probe fail wumbly_shell round/win_layer.h
probe ok wumbly_round shell/exit.h
# The menu reads the slots the app hands it: the shell cannot see a game.
probe fail wumbly_shell games/kit/game_module.h
probe ok wumbly_game_kit round/win_layer.h
probe fail wumbly_game_kit app/scene_list.h
probe ok wumbly_physics platform/core/engine.h

# Every game sees the kit and the engine's rooms, never the app, never
# another game.
games=""
for dir in "$src"/games/*/; do
  game=$(basename "$dir")
  [ "$game" = kit ] && continue
  games="$games wumbly_game_$game"
  probe ok "wumbly_game_$game" games/kit/game_scene.h
  probe ok "wumbly_game_$game" platform/physics/rigidbody2d.h
  probe fail "wumbly_game_$game" app/scene_list.h
  for other in "$src"/games/*/; do
    o=$(basename "$other")
    [ "$o" = "$game" ] && continue
    [ "$o" = kit ] && continue
    header=$(cd "$src" && ls games/"$o"/*.h 2>/dev/null | head -n 1)
    [ -n "$header" ] || continue
    probe fail "wumbly_game_$game" "$header"
  done
  probe fail wumbly_game_kit "$(cd "$src" && ls games/"$game"/*.h | head -n 1)"
done

# SDL in the SDL backend alone, Box2D in the physics room alone; the backends'
# own headers only where the app assembles them.
for lib in wumbly_platform wumbly_physics wumbly_sdl wumbly_jni_host wumbly_assets wumbly_ads wumbly_shell \
  wumbly_round wumbly_game_kit $games wumbly_app_lib; do
  sdl=fenced box2d=fenced backend=fail
  [ "$lib" = wumbly_sdl ] && sdl=ok backend=ok
  [ "$lib" = wumbly_app_lib ] && backend=ok
  [ "$lib" = wumbly_physics ] && box2d=ok
  probe $sdl "$lib" "<SDL2/SDL.h>"
  probe $sdl "$lib" "<SDL.h>"
  probe $sdl "$lib" "<SDL2/SDL_ttf.h>"
  probe $box2d "$lib" "<box2d/box2d.h>"
  probe $box2d "$lib" "<box2d/b2_body.h>"
  probe $backend "$lib" platform/sdl/sdl_backend.h
done
# Within the engine the rooms stand in tiers, and a room includes only its
# own tier and those below: the core (scene objects, components, the frame
# loop) at the bottom; the engine's parts (io, audio, input, services,
# render, ui, physics, paint), which may use each other; the compositor
# above what it draws; the engine runner and its stand-ins (runner/) above the engine they drive; the
# backends (sdl, web, jni) on top. The one exception is the engine's own
# wiring of its services (core/engine.cpp makes or holds each of them). A new
# room must be given its tier here.
tier_of() {
  case "$1" in
    core) echo 0 ;;
    io | audio | input | services | render | ui | physics | paint) echo 1 ;;
    compose) echo 2 ;;
    runner) echo 3 ;;
    sdl | web | jni) echo 4 ;;
    *) echo "" ;;
  esac
}
for dir in "$src"/platform/*/; do
  room=$(basename "$dir")
  mine=$(tier_of "$room")
  if [ -z "$mine" ]; then
    echo "wrong: platform/$room has no tier in check_layers.sh"
    status=1
    continue
  fi
  for file in "$dir"*.h "$dir"*.cpp; do
    [ -f "$file" ] || continue
    [ "$room/$(basename "$file")" = core/engine.cpp ] && continue
    for other in $(sed -n 's|^#include "platform/\([a-z_]*\)/.*|\1|p' "$file" | sort -u); do
      theirs=$(tier_of "$other")
      if [ -z "$theirs" ] || [ "$theirs" -gt "$mine" ]; then
        echo "wrong: platform/$room/$(basename "$file") includes platform/$other, a room above it"
        status=1
      fi
    done
  done
done
echo "checked: the engine's rooms include only their own tier and those below"
exit $status
