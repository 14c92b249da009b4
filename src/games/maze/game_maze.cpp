#include "games/maze/game_maze.h"

#include <string>

#include "games/kit/level_table.h"
#include "games/maze/maze.h"
#include "games/maze/maze_cell.h"
#include "games/maze/maze_cell_edge.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/target_joint2d.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly {

namespace {

const char* const kWallName = "Maze Wall(Clone)";

bool isWall(const MazeCell& cell, MazeDirection d) {
  const MazeCellEdge* edge = cell.GetEdge(d);
  return edge && edge->object().name() == kWallName;
}

}  // namespace

bool Game_Maze::tiltControl() const {
  return GameHelper::GAME_CONTROL == 1;
}

void Game_Maze::onEnable() {
  TouchScript::subscribeAll(this);
}

void Game_Maze::onDisable() {
  TouchScript::unsubscribeAll(this);
}

void Game_Maze::start() {
  audioSrc = object().get<SoundPlayer>();
  ballTarget = ball->get<TargetJoint2D>();
  rigidBall = ball->get<Rigidbody2D>();
  width = 4;
  height = 4;
  if (tiltControl() && ballTarget) ballTarget->setEnabled(false);

  const float Ws = float(screen().width()), Hs = float(screen().height());
  const bool checked = levelsChecked(log(), "Game_Maze", "the smallest board is played",
                                     [](std::string* why) { return checkMazeLevels(kMazeLevels, why); });
  height = (checked ? mazeLevelFor(GameHelper::DIFICULTAD) : kMazeOtherLevel).rows;
  // A screen narrower than a quarter of its height would give no column at
  // all, and a maze needs at least one.
  width = std::max(1, int(Ws / Hs * float(height)));
  sizeCell = kMazeBoardHeight / float(height);

  if (auto* grid = board->get<GridLayout>()) {
    grid->constraint = GridLayout::Constraint::FixedRowCount;
    grid->constraintCount = height;
    grid->cellSize = {sizeCell, sizeCell};
  }
  board->setRectSize({sizeCell * float(width), sizeCell * float(height)});

  mazeInstance = engine().instantiate(mazePrefab->object()).get<Maze>();
  mazeInstance->size = {width, height};
  mazeInstance->Generate();
  readMaze();
  mazeInstance->Delete();
  mazeInstance = nullptr;

  CreateInOut();
  _STOP_GAME = false;
}

void Game_Maze::readMaze() {
  int arrayPareds[4];
  for (int i = 0; i < height; ++i)
    for (int j = 0; j < width; ++j) {
      for (int& f : arrayPareds) f = 0;
      const MazeCell& cell = *mazeInstance->GetCell({j, i});
      // Rows are laid out from the top, so a field's top side faces row
      // i - 1: the maze's south neighbour. Its left side faces west.
      if (isWall(cell, MazeDirection::South)) arrayPareds[0] = 1;
      if (isWall(cell, MazeDirection::North)) arrayPareds[1] = 1;
      if (isWall(cell, MazeDirection::West)) arrayPareds[2] = 1;
      if (isWall(cell, MazeDirection::East)) arrayPareds[3] = 1;
      CreateMazeField(arrayPareds, i, j);
    }
}

void Game_Maze::CreateMazeField(const int arrayPareds[4], int i, int j) {
  SceneObject& field = engine().instantiate(*field2d);
  field.setPosition({0, 0, 0});
  field.setLocalRotation(0);
  field.setParent(board, true);
  field.setLocalScale({1, 1, 1});
  const char* const sides[4] = {"N", "S", "E", "W"};
  for (int k = 0; k < 4; ++k) {
    SceneObject* side = field.find(sides[k]);
    if (!side) continue;
    if (arrayPareds[k] == 0) {
      if (auto* raw = side->get<RawImage>()) raw->setEnabled(false);
      if (auto* box = side->get<BoxCollider>()) box->isTrigger = true;
    }
    if (auto* box = side->get<BoxCollider>())
      box->size = k < 2 ? Vec2{sizeCell + 10, 5} : Vec2{5, sizeCell + 10};
  }
  field.setName(std::to_string(i) + "," + std::to_string(j));
  // The template rests inactive so it is never drawn or hit itself.
  field.setActive(true);
}

void Game_Maze::CreateInOut() {
  const float s = sizeCell;
  const int w = width, h = height;
  const int a = random().range(0, h);  // entrance row
  const int b = random().range(0, h);  // exit row
  const float c = w % 2 == 0 ? float(w / 2) - 0.5f : float(w / 2);
  auto rowY = [&](int r) {
    return h % 2 == 1 ? 0 - s * float(r - h / 2) : 0 - s * (float(r - h / 2) + 0.5f);
  };
  const float fx = w % 2 == 1 ? float(w / 2 + 1) : float(w / 2) + 0.5f;

  IN->setRectSize({s - 10, s - 10});
  IN->setLocalPosition({(0 - s * fx) + 10 + s, rowY(a), 0});
  // The ball starts on the entrance pad and covers it: its arrow stands just
  // outside the board's left edge, pointing in (the pad's centre is s / 2 + 10
  // right of that edge), clear of the ball on every screen shape.
  if (SceneObject* arrow = IN->find("Arrow")) {
    arrow->setRectSize({s * 0.38f, s * 0.38f});
    arrow->setLocalPosition({-s / 2 - 10 - s * 0.1f, 0, 0});
  }
  OUT->setRectSize({s - 10, s - 10});
  OUT->setLocalPosition({s * c - 10, rowY(b), 0});
  if (auto* exitArea = object().get<BoxCollider>()) {
    exitArea->size = {s, s};
    exitArea->offset = {s * c + 10, rowY(b)};
  }
  const float d = (s - 10) * 0.95f;
  ball->setRectSize({d, d});
  if (auto* circle = ball->get<CircleCollider>()) circle->radius = d * 0.5f;
  ball->setLocalPosition(IN->localPosition());
  if (ballTarget) ballTarget->setTarget(IN->position().xy());
}

void Game_Maze::OnTouchBegin(const TouchScript::SendObject& eventData) {
  if (_STOP_GAME || tiltControl()) return;
  const int finger = eventData.fingerId;
  if (fingerID == -1 || fingerID == finger) {
    if (ballTarget) ballTarget->setTarget(eventData.position);
    fingerID = finger;
  }
}

void Game_Maze::OnTouchMove(const TouchScript::SendObject& eventData) {
  if (_STOP_GAME) return;
  if (eventData.fingerId == fingerID && !tiltControl())
    if (ballTarget) ballTarget->setTarget(eventData.position);
}

void Game_Maze::OnTouchEnd(const TouchScript::SendObject& eventData) {
  if (_STOP_GAME || tiltControl()) return;
  // The target stays: the ball keeps rolling to the last point touched.
  if (eventData.fingerId == fingerID) fingerID = -1;
}

void Game_Maze::update() {
  if (GameHelper::GAME_CONTROL == 0) return;
  const Vec3 a = input().acceleration();
  dirX = a.x * moveSpeedModifierX;
  dirY = a.y * moveSpeedModifierY;
}

void Game_Maze::fixedUpdate() {
  if (input().deviceType() == DeviceType::Desktop) {
    const float h = input().axis("Horizontal"), v = input().axis("Vertical");
    // Arrow keys stand in for tilting. While none is held, a desktop that
    // does have an accelerometer (or a script's tilt) still steers.
    if (GameHelper::GAME_CONTROL == 0 || h != 0 || v != 0) {
      dirX = h * moveSpeedModifierX;
      dirY = v * moveSpeedModifierY;
    }
  }
  if (rigidBall) {
    const Vec2 v = rigidBall->velocity();
    rigidBall->setVelocity({v.x + dirX, v.y + dirY});
  }
}

void Game_Maze::onTriggerEnter(Collider& /*other*/) {
  if (_WIN_GAME) return;
  if (audioSrc) audioSrc->playOneShot(soundComplete, 1.0f);
  _STOP_GAME = true;
  _WIN_GAME = true;
  startRoutine("openWinLayer", openWinLayer(1.5f));
}

Routine Game_Maze::openWinLayer(float time) {
  co_await wait(time);
  _STOP_GAME = true;
  if (WinLayer) WinLayer->setActive(true);
}

}  // namespace wumbly
