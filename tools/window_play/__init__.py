"""Plays every game of the app in a real window with real X input; `python3 -m window_play` from tools/
(tools/window_play.sh) runs it. app: the program in its window; dumps: what a dump shows; menus: the
screens around a game; tap_games, drag_games, paint_game, maze_games: one player per game, with
maze_route finding the way out; runner: the slot table and the run of each game."""
