#!/bin/sh
# Compiles one-line probes against each library's include root: includes
# along the layer arrows must build, includes against them must not.
#   check_layers.sh COMPILER INCLUDE_ROOTS SRC
set -u
cxx="$1" roots="$2" src="$3"
status=0
probe() {  # expect(ok|fail) library header
  printf '#include "%s"\n' "$3" | "$cxx" -std=c++20 -fsyntax-only -isystem /usr/include/SDL2 \
    -I "$roots/$2" -x c++ - >/dev/null 2>&1
  got=$([ $? -eq 0 ] && echo ok || echo fail)
  if [ "$got" != "$1" ]; then
    echo "wrong: $2 including \"$3\" should $([ "$1" = ok ] && echo build || echo fail), but did not"
    status=1
  else
    echo "right: $2 including \"$3\": $got"
  fi
}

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

# Every game sees the kit, never the app, never another game.
for dir in "$src"/games/*/; do
  game=$(basename "$dir")
  [ "$game" = kit ] && continue
  probe ok "wumbly_game_$game" games/kit/game_scene.h
  probe fail "wumbly_game_$game" app/scene_list.h
  for other in "$src"/games/*/; do
    o=$(basename "$other")
    [ "$o" = "$game" ] && continue
    header=$(cd "$src" && ls games/"$o"/*.h 2>/dev/null | head -n 1)
    [ -n "$header" ] || continue
    if [ "$o" = kit ]; then continue; fi
    probe fail "wumbly_game_$game" "$header"
  done
  probe fail wumbly_game_kit "$(cd "$src" && ls games/"$game"/*.h | head -n 1)"
done
exit $status
