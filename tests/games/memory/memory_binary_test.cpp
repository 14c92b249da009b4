// The whole program plays the memory game: a dump of the dealt board tells
// where each lid is on screen and which picture it hides; a script of taps on
// those points, run with the same seed, has to reach the win layer.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

int runApp(const std::filesystem::path& dir, const std::string& args) {
  const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + WUMBLY_BINARY +
                          "' --headless --size 1280x720 --seed 11 --scene Game2_Memory --data-dir '" +
                          dir.string() + "' " + args + " >/dev/null 2>'" + (dir / "stderr.txt").string() +
                          "'";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> lines(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(MemoryBinaryTest, TapsAtTheDumpedLidsWinTheEasyBoard) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  ASSERT_EQ(runApp(d, "--seconds 0.5 --dump 0.5:'" + (d / "board.json").string() + "'"), 0);

  // One object a line: the lid's rectangle, and the picture under the same card.
  const std::regex lid(
      R"re("path": "(Canvas/board/[^"]+)/Tapa".*"rect": \[([-\d.]+), ([-\d.]+), ([-\d.]+), ([-\d.]+)\])re");
  const std::regex face(R"re("path": "(Canvas/board/[^"]+)/Interior/Imatge".*"texture": "([^"]+)")re");
  std::map<std::string, std::pair<float, float>> lidAt;
  std::map<std::string, std::string> pictureOf;
  for (const std::string& l : lines(d / "board.json")) {
    std::smatch m;
    if (std::regex_search(l, m, lid))
      lidAt[m[1]] = {std::stof(m[2]) + std::stof(m[4]) / 2, std::stof(m[3]) + std::stof(m[5]) / 2};
    else if (std::regex_search(l, m, face))
      pictureOf[m[1]] = m[2];
  }
  ASSERT_EQ(lidAt.size(), 8u);
  std::map<std::string, std::vector<std::pair<float, float>>> pairs;
  for (auto& [card, at] : lidAt) pairs[pictureOf[card]].push_back(at);
  ASSERT_EQ(pairs.size(), 4u);

  std::ostringstream script;
  double t = 1;
  for (auto& [picture, at] : pairs) {
    for (auto [x, y] : at) {
      script << t << " tap " << x << " " << y << "  # " << picture << "\n";
      t += 0.4;
    }
    t += 1;
  }
  std::ofstream(d / "play.txt") << script.str();
  const auto trace = d / "trace.jsonl";
  ASSERT_EQ(runApp(d, "--seconds " + std::to_string(t + 1.5) + " --script '" + (d / "play.txt").string() +
                          "' --trace '" + trace.string() + "'"),
            0);

  int right = 0, win = 0;
  for (const std::string& l : lines(trace)) {
    right += l.find("\"sfx/right\"") != std::string::npos;
    win += l.find("\"sfx/win\"") != std::string::npos;
  }
  EXPECT_EQ(right, 4);
  EXPECT_EQ(win, 1) << "the win layer opened and played its sound";
}

}  // namespace
}  // namespace wumbly
