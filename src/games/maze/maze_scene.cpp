#include "games/maze/maze_scene.h"

#include "assets/drawing_kit.h"
#include "games/kit/game_scene.h"
#include "games/maze/game_maze.h"
#include "games/maze/maze.h"
#include "games/maze/maze_cell.h"
#include "games/maze/maze_icons.h"
#include "games/maze/maze_levels.h"
#include "games/maze/maze_passage.h"
#include "games/maze/maze_pictures.h"
#include "games/maze/maze_wall.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/target_joint2d.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"
#include "round/touch_script.h"
#include "shell/game_helper.h"

namespace wumbly {

namespace {

// The board (kMazeBoardHeight units high) fills this share of the screen's height.
constexpr float kBoardShareOfHeight = 0.8f;
// Tilt: board units per second added each physics step per g (or per arrow
// key), against a light rolling drag. Full tilt settles near 400 units a
// second; a gentle tilt of a child's hands rolls a cell in about a second.
constexpr float kTiltStep = 12;
constexpr float kBallDrag = 1.5f;
// Half the wall's drawn thickness, as a share of the cell.
constexpr float kWallHalf = 0.05f;

// One side of a field: drawn along its edge, a little longer than the cell so
// walls meet at the corners, with the box that stops the ball.
void addSide(Engine& e, SceneObject& field, const char* name, Vec2 anchorMin, Vec2 anchorMax,
             const char* picture) {
  SceneObject& side = e.create(name, &field);
  RectTransform& r = side.rect();
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.sizeDelta = {0, 0};
  r.anchoredPosition = {0, 0};
  RawImage& wall = side.add<RawImage>();
  wall.texture = e.resources().picture(picture);
  wall.raycastTarget = false;
  side.add<BoxCollider>();
}

SceneObject& addField(Engine& e, SceneObject& parent) {
  SceneObject& field = e.create("field2d", &parent);
  field.rect().sizeDelta = {100, 100};
  const float f = kWallHalf;
  // The floor keeps clear of the wall lines, so a field drawn later never
  // covers the end of a neighbour's wall.
  SceneObject& floorTile = e.create("Floor", &field);
  floorTile.rect().anchorMin = {f, f};
  floorTile.rect().anchorMax = {1 - f, 1 - f};
  floorTile.rect().sizeDelta = {0, 0};
  floorTile.rect().anchoredPosition = {0, 0};
  Image& floor = floorTile.add<Image>();
  floor.sprite = e.resources().picture("maze/floor");
  floor.raycastTarget = false;
  // With the first column on the left, "E" is the left side and "W" the
  // right one: they show the maze's west and east edges.
  addSide(e, field, "N", {-f, 1 - f}, {1 + f, 1 + f}, "maze/wall_h");
  addSide(e, field, "S", {-f, -f}, {1 + f, f}, "maze/wall_h");
  addSide(e, field, "E", {-f, -f}, {f, 1 + f}, "maze/wall_v");
  addSide(e, field, "W", {1 - f, -f}, {1 + f, 1 + f}, "maze/wall_v");
  field.setActive(false);
  return field;
}

// The generator's templates: they carry only structure, never drawn.
Maze& addMazeTemplate(Engine& e, SceneObject& parent) {
  SceneObject& cell = e.create("Maze Cell", &parent);
  auto& cellPrefab = cell.add<MazeCell>();
  SceneObject& passage = e.create("Maze Passage", &parent);
  auto& passagePrefab = passage.add<MazePassage>();
  SceneObject& wall = e.create("Maze Wall", &parent);
  auto& wallPrefab = wall.add<MazeWall>();
  SceneObject& mazeObject = e.create("Maze", &parent);
  auto& maze = mazeObject.add<Maze>();
  maze.cellPrefab = &cellPrefab;
  maze.passagePrefab = &passagePrefab;
  maze.wallPrefab = &wallPrefab;
  for (SceneObject* o : {&cell, &passage, &wall, &mazeObject}) o->setActive(false);
  return maze;
}

SceneObject& marker(Engine& e, SceneObject& parent, const char* name, const char* picture) {
  SceneObject& m = e.create(name, &parent);
  m.rect().sizeDelta = {100, 100};
  Image& img = m.add<Image>();
  img.sprite = e.resources().picture(picture);
  img.raycastTarget = false;
  return m;
}

void buildMazeScene(Engine& e, int gameControl) {
  // The menu sets the control mode before loading; a scene opened by name
  // (or played again from the win layer) keeps its own.
  GameHelper::GAME_CONTROL = gameControl;
  GameScene scene = beginGameScene(e);
  SceneObject& canvas = *scene.canvas;
  e.create("TouchScript").add<TouchScript>();

  // Everything of the board shares one parent whose origin is the board's
  // centre, scaled so the board takes most of the screen's height. The board
  // is never wider than the screen's shape allows, so it always fits.
  SceneObject& area = e.create("MazeArea", &canvas);
  area.rect().anchorAt({0.5f, 0.5f});
  area.rect().sizeDelta = {0, 0};
  area.rect().anchoredPosition = {0, 0};
  const float unitsHigh = canvas.rectSize().y;
  const float scale = kBoardShareOfHeight * unitsHigh / kMazeBoardHeight;
  area.setLocalScale({scale, scale, 1});

  SceneObject& board = e.create("board", &area);
  board.rect().sizeDelta = {kMazeBoardHeight, kMazeBoardHeight};
  board.add<GridLayout>();
  // The joints between the floor tiles: one plain colour under them all.
  Image& grout = board.add<Image>();
  grout.color = Color::rgb255(0xEE, 0xDB, 0xB6);
  grout.raycastTarget = false;
  SceneObject& field = addField(e, area);
  SceneObject& in = marker(e, area, "IN", "maze/entrance");
  marker(e, in, "Arrow", "maze/entrance_arrow");
  SceneObject& out = marker(e, area, "OUT", "maze/exit");
  SceneObject& flag = marker(e, out, "Flag", "maze/finish");
  flag.rect().anchorMin = {0.12f, 0.12f};
  flag.rect().anchorMax = {0.88f, 0.88f};
  flag.rect().sizeDelta = {0, 0};
  flag.rect().anchoredPosition = {0, 0};

  SceneObject& ball = marker(e, area, "ball", "maze/ball");
  ball.add<CircleCollider>();
  auto& body = ball.add<Rigidbody2D>();
  body.gravityScale = 0;
  body.linearDrag = kBallDrag;
  body.angularDrag = 0.5f;
  // However long the tilt, the ball stops at the first wall in its way.
  body.bullet = true;
  ball.add<TargetJoint2D>();

  SceneObject& templates = e.create("MazeTemplates", &area);
  Maze& maze = addMazeTemplate(e, templates);

  SceneObject& winLayer = *finishGameScene(e, scene);

  SceneObject& game = e.create("Game_Maze", &area);
  game.add<SoundPlayer>();
  game.add<BoxCollider>().isTrigger = true;
  auto& g = game.add<Game_Maze>();
  g.WinLayer = &winLayer;
  g.mazePrefab = &maze;
  g.field2d = &field;
  g.board = &board;
  g.IN = &in;
  g.OUT = &out;
  g.ball = &ball;
  g.soundComplete = e.resources().clip("sfx/complete");
  // The same tilt rolls the ball across the same share of the board on any screen.
  float pixelsPerUnit = scale;
  if (auto* c = canvas.get<Canvas>()) pixelsPerUnit *= c->scaleFactor();
  g.moveSpeedModifierX = kTiltStep * pixelsPerUnit;
  g.moveSpeedModifierY = kTiltStep * pixelsPerUnit;
}

}  // namespace

const GameModule& mazeGame() {
  static const GameModule module = [] {
    // Each slot sets its control mode before its scene loads: drag on one, tilt on the other.
    MenuEntry touch = menuSlot(3, "Game3_MazeTouch", {"Maze", "Laberinto", "Labirinto"}, kit::palette::teal,
                               drawMazeTouchIcon);
    touch.gameControl = 0;
    MenuEntry tilt = menuSlot(7, "Game7_MazeAccel", {"Tilt maze", "Inclinar", "Inclinar"}, kit::palette::blue,
                              drawMazeTiltIcon);
    tilt.gameControl = 1;
    return GameModule{
        {{touch, [](Engine& e) { buildMazeScene(e, 0); }}, {tilt, [](Engine& e) { buildMazeScene(e, 1); }}},
        addMazeAssets,
        {}};
  }();
  return module;
}

}  // namespace wumbly
