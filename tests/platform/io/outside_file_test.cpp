// Files from outside: whatever stands in a file's place (a FIFO, a link to
// /dev/zero, a directory, something huge), reading it neither hangs nor
// fills memory, and the readers built on it fall back as they would for a
// missing file: the desktop's folder list and the baked clips.
#include "platform/io/outside_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "assets/wav_reader.h"
#include "platform/io/user_dirs.h"
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

namespace fs = std::filesystem;

// Runs `body` in a child process, which a hang cannot take the tests down
// with: true when the child ends, successful, within `seconds`.
bool endsWithin(double seconds, const std::function<bool()>& body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body() ? 0 : 1);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > giveUp) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class OutsideFileTest : public ::testing::Test {
 protected:
  fs::path fifo(const std::string& name) {
    const fs::path p = dir / name;
    EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
    return p;
  }
  fs::path zeroes(const std::string& name) {
    const fs::path p = dir / name;
    fs::create_symlink("/dev/zero", p);
    return p;
  }
  testing::ScratchDir dir;
};

TEST_F(OutsideFileTest, ReadsRegularFilesUpToTheCapAndNothingElse) {
  std::ofstream(dir / "small") << "hello";
  std::ofstream(dir / "big") << std::string(5000, 'x');
  fs::create_directory(dir / "folder");
  fifo("fifo");
  zeroes("zero");

  const OutsideFile small = readOutsideFile(dir / "small", 4096);
  EXPECT_EQ(small.state, OutsideFile::State::Read);
  EXPECT_EQ(small.bytes, "hello");
  EXPECT_EQ(small.identity, fileIdentity(dir / "small"));

  const struct {
    const char* name;
    OutsideFile::State state;
    const char* why;
  } refused[] = {
      {"missing", OutsideFile::State::Missing, ""},
      {"small/below", OutsideFile::State::Missing, ""},
      {"big", OutsideFile::State::TooLarge, "larger than 4096 bytes"},
      {"folder", OutsideFile::State::Unreadable, "it is a directory"},
      {"fifo", OutsideFile::State::Unreadable, "it is not a regular file"},
      {"zero", OutsideFile::State::Unreadable, "it is not a regular file"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const OutsideFile f = readOutsideFile(dir / c.name, 4096);
    EXPECT_EQ(f.state, c.state);
    EXPECT_EQ(f.why, c.why);
    EXPECT_TRUE(f.bytes.empty());
  }
}

TEST_F(OutsideFileTest, AFolderListThatIsAFifoOrEndlessFallsBackToPictures) {
  for (const bool endless : {false, true}) {
    SCOPED_TRACE(endless ? "/dev/zero" : "FIFO");
    const fs::path config = dir / (endless ? "zero" : "fifo");
    fs::create_directory(config);
    if (endless)
      zeroes((config / "user-dirs.dirs").lexically_relative(dir.path()));
    else
      fifo((config / "user-dirs.dirs").lexically_relative(dir.path()));
    EXPECT_TRUE(endsWithin(10, [&] {
      ::setenv("HOME", "/home/ana", 1);
      ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
      return userPicturesDirectory() == "/home/ana/Pictures";
    }));
  }
}

TEST_F(OutsideFileTest, AClipThatIsAFifoOrEndlessIsRefusedWithItsReason) {
  fifo("fifo.wav");
  zeroes("zero.wav");
  for (const char* name : {"fifo.wav", "zero.wav"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(endsWithin(10, [&] {
      std::string why;
      return !readWavFile(dir / name, "clip", &why) &&
             why.find("it is not a regular file") != std::string::npos;
    }));
  }
}

}  // namespace
}  // namespace wumbly
