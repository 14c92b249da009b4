#pragma once
// The game kit's fixture with the maze registered at a difficulty, and the
// board read back from a dump as a tester outside the code sees it: fields
// named "row,column" whose sides are walls while their picture is drawn.
#include <cmath>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "games/kit/game_scene_fixture.h"
#include "games/maze/game_maze.h"
#include "games/maze/maze_scene.h"
#include "platform/core/process_state.h"
#include "platform/core/scene_object.h"
#include "round/touch_script.h"
#include "shell/game_helper.h"

namespace wumbly::testing {

class MazeTestScene : public GameSceneFixture {
 public:
  explicit MazeTestScene(int difficulty = 1, Engine::Config config = {}) : GameSceneFixture(config) {
    resetProcessState();
    GameHelper::DIFICULTAD = difficulty;
    addGame(mazeGame());
  }
  ~MazeTestScene() { resetProcessState(); }
  Game_Maze& game() { return *engine().findFirstActive<Game_Maze>(); }
  // The ball as the dump names it, looked up once per scene.
  SceneObject& ball() {
    if (!ball_ || ball_->destroyed()) ball_ = findByUniquePath(engine(), "Canvas/MazeArea/ball");
    return *ball_;
  }

 private:
  SceneObject* ball_ = nullptr;
};

struct Cell {
  int row = 0, col = 0;
  friend bool operator==(Cell, Cell) = default;
  friend bool operator<(Cell a, Cell b) { return a.row != b.row ? a.row < b.row : a.col < b.col; }
};

struct DumpedMaze {
  int rows = 0, cols = 0;
  float cell = 0;                             // screen pixels
  Vec2 topLeft;                               // of field 0,0, screen pixels
  std::map<Cell, std::map<char, bool>> open;  // side letter -> open
  Cell entrance, exit;

  Vec2 centre(Cell c) const {
    return {topLeft.x + (float(c.col) + 0.5f) * cell, topLeft.y + (float(c.row) + 0.5f) * cell};
  }
  std::optional<Cell> cellAt(Vec2 p) const {
    const int col = int(std::floor((p.x - topLeft.x) / cell)),
              row = int(std::floor((p.y - topLeft.y) / cell));
    if (row < 0 || col < 0 || row >= rows || col >= cols) return std::nullopt;
    return Cell{row, col};
  }
  // The neighbour through an open side; "N" faces the row above, "E" the column on the left.
  std::vector<Cell> neighbours(Cell c) const {
    std::vector<Cell> out;
    const auto& sides = open.at(c);
    if (sides.at('N')) out.push_back({c.row - 1, c.col});
    if (sides.at('S')) out.push_back({c.row + 1, c.col});
    if (sides.at('E')) out.push_back({c.row, c.col - 1});
    if (sides.at('W')) out.push_back({c.row, c.col + 1});
    return out;
  }
  // Shortest route through open sides, both ends included; empty when none.
  std::vector<Cell> route(Cell from, Cell to, std::optional<std::pair<Cell, Cell>> within = {}) const {
    std::map<Cell, Cell> came;
    std::queue<Cell> todo;
    todo.push(from);
    came[from] = from;
    while (!todo.empty()) {
      const Cell c = todo.front();
      todo.pop();
      if (c == to) break;
      for (Cell n : neighbours(c)) {
        if (within && (n.row < within->first.row || n.row > within->second.row || n.col < within->first.col ||
                       n.col > within->second.col))
          continue;
        if (!came.count(n)) {
          came[n] = c;
          todo.push(n);
        }
      }
    }
    if (!came.count(to)) return {};
    std::vector<Cell> path{to};
    while (!(path.back() == from)) path.push_back(came.at(path.back()));
    return {path.rbegin(), path.rend()};
  }
};

inline DumpedMaze readMaze(const nlohmann::json& dump) {
  DumpedMaze m;
  const std::string board = "Canvas/MazeArea/board/";
  bool first = true;
  for (const nlohmann::json& o : dump.at("objects")) {
    const std::string path = o.at("path");
    if (path.rfind(board, 0) != 0 || !o.at("activeInHierarchy").get<bool>()) continue;
    const std::string rest = path.substr(board.size());
    const auto slash = rest.find('/');
    const std::string field = rest.substr(0, slash);
    const auto comma = field.find(',');
    const Cell c{std::stoi(field.substr(0, comma)), std::stoi(field.substr(comma + 1))};
    if (slash == std::string::npos) {
      const auto& r = o.at("rect");
      if (first) m.cell = r[2].get<float>();
      if (c.row == 0 && c.col == 0) m.topLeft = {r[0].get<float>(), r[1].get<float>()};
      first = false;
      m.rows = std::max(m.rows, c.row + 1);
      m.cols = std::max(m.cols, c.col + 1);
    } else if (const std::string side = rest.substr(slash + 1);
               side == "N" || side == "S" || side == "E" || side == "W") {
      m.open[c][side[0]] = o.at("rawImage").value("enabled", true) == false;
    }
  }
  m.entrance = *m.cellAt(GameSceneFixture::centre(*GameSceneFixture::object(dump, "Canvas/MazeArea/IN")));
  m.exit = *m.cellAt(GameSceneFixture::centre(*GameSceneFixture::object(dump, "Canvas/MazeArea/OUT")));
  return m;
}

inline Vec2 ballCentre(const nlohmann::json& dump) {
  return GameSceneFixture::centre(*GameSceneFixture::object(dump, "Canvas/MazeArea/ball"));
}

}  // namespace wumbly::testing
