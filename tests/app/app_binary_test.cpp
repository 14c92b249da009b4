// The wumbly program itself, run headless: bad input stops it with a message
// and exit code 2 before anything runs; a good run writes what it was asked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/kit/app_run.h"
#include "param_name.h"
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

using testing::readText;

// These runs choose their own flags (a window, no data directory, bad input).
struct AppRun {
  int code = -1;
  std::string err;
};

// `env` as runProgram takes it: a window gets SDL's dummy driver by name
// unless the run says otherwise.
AppRun runApp(const std::filesystem::path& dir, const std::string& args,
              const std::string& env = "SDL_VIDEODRIVER=dummy") {
  const int code = testing::runProgram(args, dir / "stderr.txt", env);
  return {code, readText(dir / "stderr.txt")};
}

struct BadArgs {
  const char* args;
  const char* message;  // part of what stderr must say
};

class AppBinaryBadInputTest : public ::testing::TestWithParam<BadArgs> {};

TEST_P(AppBinaryBadInputTest, ExitsTwoWithAMessage) {
  testing::ScratchDir dir;
  std::ofstream(dir.path() / "bad.txt") << "0 tap 10 10\n0.5 tap 10\n";
  std::ofstream(dir.path() / "ghost.txt") << "0.1 tap @Canvas/NoSuchThing\n";
  std::ofstream(dir.path() / "huge.txt") << "1e300 tap 1 1\n";
  auto withDir = [&](std::string s) {
    // On past each replacement: the directory's own name holds the case's.
    const std::string d = dir.path().string();
    for (std::string::size_type at = 0; (at = s.find("DIR", at)) != std::string::npos; at += d.size())
      s.replace(at, 3, d);
    return s;
  };
  const AppRun r =
      runApp(dir.path(), "--headless --data-dir '" + dir.path().string() + "' " + withDir(GetParam().args));
  EXPECT_EQ(r.code, 2) << r.err;
  EXPECT_NE(r.err.find(withDir(GetParam().message)), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Flags, AppBinaryBadInputTest,
    ::testing::Values(BadArgs{"--frobnicate", "unknown flag \"--frobnicate\""},
                      BadArgs{"--seed", "--seed needs a value"}, BadArgs{"--seed -3", "--seed expects"},
                      BadArgs{"--size 800", "--size expects WxH"},
                      BadArgs{"--size 8x8", "--size expects WxH"},
                      BadArgs{"--platform XIAOMI", "--platform expects MI, VIVO or OPPO"},
                      BadArgs{"--seconds soon", "--seconds expects"},
                      BadArgs{"--screenshot 1:DIR/a.jpg", "must end in .png"},
                      BadArgs{"--dump later:DIR/a.json", "expected T:FILE"},
                      BadArgs{"--headless=yes", "takes no value"},
                      BadArgs{"--scene NoSuchScene", "no scene \"NoSuchScene\""},
                      BadArgs{"--script DIR/missing.txt", "cannot read the script"},
                      BadArgs{"--script DIR", "cannot read the script \"DIR\": Is a directory"},
                      BadArgs{"--size 16384x16384", "each 16..8192"},
                      BadArgs{"--seconds 1e300", "--seconds expects a number of seconds 0..86400"},
                      BadArgs{"--dump 1e300:DIR/a.json", "T in seconds 0..86400"},
                      BadArgs{"--script DIR/huge.txt", "line 1: the time \"1e300\""},
                      BadArgs{"--script DIR/bad.txt", "line 2:"},
                      BadArgs{"--script DIR/ghost.txt --seconds 1", "no object \"Canvas/NoSuchThing\""}),
    [](const ::testing::TestParamInfo<BadArgs>& i) { return testing::paramName(i.param.args); });

TEST(AppBinaryTest, HeadlessRunWritesScreenshotDumpAndTrace) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  const AppRun r = runApp(d, "--headless --size 640x360 --seconds 0.5 --seed 7 --data-dir '" + d.string() +
                                 "' --screenshot 0.25:'" + (d / "a.png").string() + "' --dump 0.5:'" +
                                 (d / "a.json").string() + "' --trace '" + (d / "t.jsonl").string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string png = readText(d / "a.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // Width and height in the header, big-endian, are the --size.
  auto be32 = [&](std::size_t at) {
    return (unsigned(std::uint8_t(png[at])) << 24) | (unsigned(std::uint8_t(png[at + 1])) << 16) |
           (unsigned(std::uint8_t(png[at + 2])) << 8) | unsigned(std::uint8_t(png[at + 3]));
  };
  EXPECT_EQ(be32(16), 640u);
  EXPECT_EQ(be32(20), 360u);
  const std::string dump = readText(d / "a.json");
  EXPECT_NE(dump.find("\"screen\": [640, 360]"), std::string::npos) << dump.substr(0, 200);
  EXPECT_EQ(readText(d / "t.jsonl").rfind("{\"t\": 0, \"frame\": 0, \"event\": \"scene\", \"name\": ", 0),
            0u);
}

TEST(AppBinaryTest, ATraceThatCannotBeWrittenFailsTheRun) {
  testing::ScratchDir dir;
  const AppRun r = runApp(
      dir.path(), "--headless --seconds 0.5 --data-dir '" + dir.path().string() + "' --trace /dev/full");
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find("cannot write the trace \"/dev/full\": No space left on device"), std::string::npos)
      << r.err;
}

// A data directory whose name is not UTF-8 reaches the trace through the
// settings' report line; the trace stays valid JSON all the same.
TEST(AppBinaryTest, TheTraceIsValidUtf8WhateverTheDataDirectoryIsCalled) {
  testing::ScratchDir dir;
  const auto data = dir / "data\xff\xfe";
  std::filesystem::create_directories(data);
  std::ofstream(data / "settings.txt") << "not a settings file";
  const AppRun r = runApp(dir.path(), "--headless --seconds 0.1 --data-dir '" + data.string() +
                                          "' --trace '" + (dir / "t.jsonl").string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  std::ifstream in(dir / "t.jsonl");
  bool sawReport = false;
  for (std::string line; std::getline(in, line);) {
    nlohmann::json j;
    ASSERT_NO_THROW(j = nlohmann::json::parse(line)) << line;
    if (j.at("event") == "log" && j.at("text").get<std::string>().find("was damaged") != std::string::npos)
      sawReport = j.at("text").get<std::string>().find("data\xef\xbf\xbd\xef\xbf\xbd") != std::string::npos;
  }
  EXPECT_TRUE(sawReport);
}

TEST(AppBinaryTest, WindowAndHeadlessDrawTheSamePicture) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  const std::string common = " --seconds 0.5 --data-dir '" + d.string() + "' --screenshot 0.5:";
  ASSERT_EQ(runApp(d, "--headless" + common + "'" + (d / "h.png").string() + "'").code, 0);
  ASSERT_EQ(runApp(d, common + "'" + (d / "w.png").string() + "'").code, 0);  // a window, dummy video driver
  const std::string h = readText(d / "h.png"), w = readText(d / "w.png");
  ASSERT_FALSE(h.empty());
  EXPECT_TRUE(h == w) << "the PNG of a headless run is what the window shows";
}

TEST(AppBinaryTest, AStillWindowSleepsUntilItsNextInput) {
  // The start screen is still; a window run in real time (no --seconds)
  // sleeps through it and wakes for the script's key, on time.
  testing::ScratchDir dir;
  const auto d = dir.path();
  std::ofstream(d / "esc.txt") << "2 key Escape\n";
  const AppRun r = runApp(d, "--data-dir '" + d.string() + "' --script '" + (d / "esc.txt").string() +
                                 "' --trace '" + (d / "t.jsonl").string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string trace = readText(d / "t.jsonl");
  const auto at = trace.find("\"event\": \"quit\"");
  ASSERT_NE(at, std::string::npos) << trace;
  const std::string quit = trace.substr(trace.rfind('{', at));
  const double t = std::stod(quit.substr(quit.find("\"t\": ") + 5));
  const long frame = std::stol(quit.substr(quit.find("\"frame\": ") + 9));
  EXPECT_GE(t, 2.0) << quit;
  // At 60 frames a second two seconds are 120 frames; asleep, a few a second.
  EXPECT_LT(frame, 40) << quit;
}

// A file that cannot be written fails the run with the system's reason.
TEST(AppBinaryTest, ADumpThatCannotBeWrittenSaysWhy) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  std::filesystem::create_directory(d / "taken.json");
  const AppRun r = runApp(d, "--headless --seconds 0.1 --data-dir '" + d.string() + "' --dump 0.1:'" +
                                 (d / "taken.json").string() + "'");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(
      r.err.find("cannot write the dump \"" + (d / "taken.json").string() + "\": rename: Is a directory"),
      std::string::npos)
      << r.err;
}

// SDL, finding no display, falls back to a driver that shows nothing: a
// window nobody can see must not run for ever and report success.
TEST(AppBinaryTest, AWindowWithNoDisplayFailsUnlessAnOffScreenDriverWasAskedFor) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  const std::string args = "--seconds 0.2 --data-dir '" + d.string() + "'";
  const AppRun none = runApp(d, args, "-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:999");
  EXPECT_EQ(none.code, 1);
  EXPECT_NE(none.err.find("no window could be opened (try --headless)"), std::string::npos) << none.err;
  for (const char* driver : {"offscreen", "dummy"}) {
    const AppRun asked = runApp(d, args, std::string("SDL_VIDEODRIVER=") + driver + " DISPLAY=:999");
    EXPECT_EQ(asked.code, 0) << driver << ": " << asked.err;
  }
}

TEST(AppBinaryTest, AWindowDealsANewBoardEachLaunchAndHeadlessRunsRepeat) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  // The memory cards' faces, in board order.
  auto board = [&](const std::string& mode, const std::string& name) {
    const auto dump = d / (name + ".json");
    const AppRun r = runApp(d, mode + " --scene Game2_Memory --seconds 0.2 --data-dir '" + d.string() +
                                   "' --dump 0.2:'" + dump.string() + "'");
    EXPECT_EQ(r.code, 0) << r.err;
    const std::string text = readText(dump);
    std::string faces;
    for (auto at = text.find("\"texture\": \"memory/"); at != std::string::npos;
         at = text.find("\"texture\": \"memory/", at + 1))
      faces += text.substr(at + 12, text.find('"', at + 13) - at - 12) + " ";
    return faces;
  };
  const std::string h1 = board("--headless", "h1"), h2 = board("--headless", "h2");
  EXPECT_FALSE(h1.empty());
  EXPECT_EQ(h1, h2) << "headless runs keep the fixed default seed";
  const std::string w1 = board("", "w1"), w2 = board("", "w2");
  EXPECT_FALSE(w1.empty());
  EXPECT_NE(w1, w2) << "a window without --seed seeds itself afresh";
}

}  // namespace
}  // namespace wumbly

namespace wumbly {
namespace {

TEST(AppBinaryDataDirTest, ALinkLoopIsBadInputNotACrash) {
  testing::ScratchDir dir;
  const auto loop = dir.path() / "loop";
  std::filesystem::create_symlink(loop, loop);
  for (const auto& data : {loop, loop / "inside"}) {
    const AppRun r = runApp(dir.path(), "--headless --seconds 0.1 --data-dir '" + data.string() + "'");
    EXPECT_EQ(r.code, 2) << data << ": " << r.err;
    EXPECT_NE(r.err.find("cannot use the data directory"), std::string::npos) << r.err;
  }
}

// No per-user directory (the home folder is a file here): the app uses one of
// its own in the temporary directory and says so, never the shared name a
// link may have been planted at; if its own name is taken by a link, it
// stops and says why.
TEST(AppBinaryDataDirTest, WithoutAHomeFolderTheDataGoesToAPrivateDirectory) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  std::ofstream(d / "home");
  const auto tmp = d / "tmp", victim = d / "victim";
  std::filesystem::create_directories(tmp);
  std::filesystem::create_directories(victim);
  std::filesystem::create_directory_symlink(victim, tmp / "wumbly");
  const std::string env =
      "-u XDG_DATA_HOME HOME='" + (d / "home").string() + "' TMPDIR='" + tmp.string() + "'";
  const auto own = tmp / ("wumbly-" + std::to_string(::getuid()));

  const AppRun r = runApp(d, "--headless --scene MainMenu --seconds 0.2", env);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("settings and pictures go to \"" + own.string() + "\""), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(own / "settings.txt"));
  EXPECT_EQ(std::filesystem::status(own).permissions(), std::filesystem::perms::owner_all);
  EXPECT_TRUE(std::filesystem::is_empty(victim));

  std::filesystem::remove_all(own);
  std::filesystem::create_directory_symlink(victim, own);
  const AppRun planted = runApp(d, "--headless --scene MainMenu --seconds 0.2", env);
  EXPECT_EQ(planted.code, 1);
  EXPECT_NE(planted.err.find("it is a symbolic link"), std::string::npos) << planted.err;
  EXPECT_TRUE(std::filesystem::is_empty(victim));
}

// A data directory given relative to where the program starts: the files the
// games save land inside it (not in a copy of the path inside itself), where
// the trace says they are.
TEST(AppBinaryDataDirTest, ARelativeDataDirectoryHoldsTheSavedFilesTheTraceNames) {
  testing::ScratchDir dir;
  std::ofstream(dir.path() / "play.txt") << "0.3 tap @Canvas/PaintToolbar/btnSave\n";
  const std::string cmd = "cd '" + dir.path().string() +
                          "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + WUMBLY_BINARY +
                          "' --headless --scene Game4_Paint --seconds 1 --data-dir data --script play.txt "
                          "--trace trace.jsonl >/dev/null 2>stderr.txt";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << readText(dir.path() / "stderr.txt");
  std::vector<std::filesystem::path> saved;
  std::ifstream trace(dir.path() / "trace.jsonl");
  for (std::string l; std::getline(trace, l);)
    if (l.find("\"event\": \"file\"") != std::string::npos) {
      const auto from = l.find("\"path\": \"") + 9;
      saved.emplace_back(l.substr(from, l.find('"', from) - from));
    }
  // The working copy, then the gallery's, where the working copy moved.
  ASSERT_EQ(saved.size(), 2u);
  for (const auto& p : saved) EXPECT_TRUE(p.is_absolute()) << p;
  EXPECT_TRUE(std::filesystem::is_regular_file(saved[1])) << saved[1];
  EXPECT_EQ(saved[1].parent_path(), std::filesystem::canonical(dir.path()) / "data" / "gallery");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "data"));
}

}  // namespace
}  // namespace wumbly
