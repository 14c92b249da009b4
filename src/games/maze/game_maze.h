#pragma once
// The maze game: a ball steered from the entrance in the leftmost column to
// the exit in the rightmost one, through a fresh random maze whose size
// follows the difficulty and the screen's shape. The child drags the ball
// with a finger (control 0) or rolls it by tilting the device (control 1;
// the arrow keys on a desktop). Reaching the exit plays a sound and, 1.5 s
// later, opens the win layer.
#include "games/maze/maze_levels.h"
#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "round/touch_script.h"

namespace wumbly {

class Maze;
class Rigidbody2D;
class SceneObject;
class SoundPlayer;
class TargetJoint2D;

class Game_Maze : public ComponentOf<Game_Maze> {
 public:
  SceneObject* WinLayer = nullptr;
  // Velocity added to the ball every physics step per g of tilt (or per unit
  // of an arrow-key axis), in world units per second.
  float moveSpeedModifierX = 0.5f;
  float moveSpeedModifierY = 0.5f;
  // The board's columns and rows, set as the game starts: the rows from the
  // level table (maze_levels.h), the columns from the screen's shape.
  int width = kMazeOtherLevel.rows;
  int height = kMazeOtherLevel.rows;
  Maze* mazePrefab = nullptr;
  SceneObject* field2d = nullptr;  // one board cell with its sides "N", "S", "E", "W"
  SceneObject* board = nullptr;    // grid layout holding the fields, row by row from the top
  SceneObject* IN = nullptr;
  SceneObject* OUT = nullptr;
  SceneObject* ball = nullptr;
  SoundClip soundComplete;

  void OnTouchBegin(const TouchScript::SendObject& eventData);
  void OnTouchMove(const TouchScript::SendObject& eventData);
  void OnTouchEnd(const TouchScript::SendObject& eventData);
  Routine openWinLayer(float time);

  // Read-only views for tests and tools.
  bool stopped() const { return _STOP_GAME; }
  bool won() const { return _WIN_GAME; }
  float cellSize() const { return sizeCell; }
  int steeringFinger() const { return fingerID; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void readMaze();
  void CreateMazeField(const int arrayPareds[4], int i, int j);
  void CreateInOut();
  bool tiltControl() const;

  bool _STOP_GAME = true;
  bool _WIN_GAME = false;
  Rigidbody2D* rigidBall = nullptr;
  float dirX = 0;
  float dirY = 0;
  Maze* mazeInstance = nullptr;
  float sizeCell = 0;
  TargetJoint2D* ballTarget = nullptr;
  int fingerID = -1;
  SoundPlayer* audioSrc = nullptr;
};

}  // namespace wumbly
