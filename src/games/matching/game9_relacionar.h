#pragma once
// Matching with lines: three pictures on the left, three on the right, each
// left one belonging with one right one. The child draws a line with a finger
// from a picture on one side to a picture on the other. A right pair keeps its
// line and both pictures fade and stop answering; a wrong pair shows its line
// for a second; a line let go half-way vanishes. Three pairs complete a board;
// the next row of pictures follows, reshuffled. Four boards fill the bar and
// open the win layer. The row to play next is kept in the settings store.
#include <array>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"
#include "round/touch_script.h"
#include "shell/settings_keys.h"

namespace wumbly {

// The row to play next.
inline constexpr SettingKey GAME9_RELACIONAR{"GAME9_RELACIONAR", 1};

class Image;
class LineRenderer;
class SceneObject;
class SoundPlayer;

class Game9_Relacionar : public ComponentOf<Game9_Relacionar> {
 public:
  static constexpr int kRows = 11;
  static constexpr int kPictures = 57;
  // The picture numbers (1..57) of each row: the left pieces of pairs 1..3,
  // then the right pieces of pairs 1..3. Rows 7, 9 and 10 pair new pictures
  // with right-hand pictures of earlier rows.
  static constexpr int _ARRAY_LEVELS[kRows][6] = {
      {1, 3, 5, 2, 4, 6},       {7, 9, 11, 8, 10, 12},    {13, 15, 17, 14, 16, 18}, {19, 21, 23, 20, 22, 24},
      {25, 27, 29, 26, 28, 30}, {31, 33, 35, 32, 34, 36}, {37, 39, 41, 38, 40, 42}, {43, 44, 45, 7, 9, 11},
      {46, 48, 50, 47, 49, 51}, {52, 53, 54, 2, 4, 6},    {55, 56, 57, 13, 15, 17}};
  static const Color kPieceAtRest;
  static const Color kPieceJoined;
  // A wrong pair's line turns this red and shakes for a moment, so a child
  // sees it was wrong before it goes.
  static const Color kLineWrong;
  static constexpr float kShakeSeconds = 0.45f;
  // Where a line waits while it is not drawn.
  static constexpr float kRestZ = -10;

  // Set by the scene.
  SceneObject* WinLayer = nullptr;
  Image* progress = nullptr;
  std::vector<PictureRef> _imatges;  // picture number n is element n - 1
  SceneObject* _zona_left = nullptr;
  SceneObject* _zona_right = nullptr;
  std::array<LineRenderer*, 3> lineRenderer{};
  SoundClip soundTouch;
  SoundClip soundAcierto;
  SoundClip soundFallo;
  SoundClip soundComplete;

  void OnTouchBegin(const TouchScript::SendObject& evt);
  void OnTouchMove(const TouchScript::SendObject& evt);
  void OnTouchEnd(const TouchScript::SendObject& evt);

  Routine limpiarLineRenderer(float time, int pos);
  Routine restart(float time);
  Routine openWinLayer(float time);
  Routine shakeWrongLine(int line);

  // Read-only views for the scene's tools and tests.
  bool stopped() const { return STOP_GAME; }
  int pairsJoined() const { return ACIERTOS; }
  int level() const { return LEVEL; }
  int mark(int line) const { return puntsLineRenderer[line]; }
  Vec3 lastWorldPoint() const { return posWorld; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void start() override;

 private:
  void init();
  void checkTouch(Vec2 s);
  void comprobarAcierto();
  void layPiece(SceneObject& piece, int name, int column);
  bool hits(SceneObject* piece, Vec2 s) const;
  Vec3 worldPoint(const SceneObject& piece);
  Vec3 worldPoint(Vec2 screen);
  void setLine(int line, int position, Vec3 p);
  SceneObject* pieceNamed(SceneObject* column, int name) const;
  // The mark of the line being drawn, line ACIERTOS.
  int& currentMark();

  bool STOP_GAME = true;
  int ACIERTOS = 0;
  int ACIERTOS_TO_WIN = 3;
  int LEVEL = 0;
  int TOTAL_LEVELS_UNIR = kRows;
  Vec3 posWorld{0, 0, 0};
  std::array<int, 3> puntsLineRenderer{-1, -1, -1};
  std::array<int, 2> piezasTocadas{-1, -1};
  SoundPlayer* audioSrc = nullptr;
  std::array<Color, 3> lineColours_{};  // each line's own colour, as the scene set it
};

}  // namespace wumbly
