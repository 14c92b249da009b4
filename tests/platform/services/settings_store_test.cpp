/*
 * Exercises the settings stores through their public calls and through the bytes and names they
 * leave on disk. The file-backed tests open a store on one path in a scratch directory, write
 * integers, then open another store on that path, so a value read back there must have come from
 * the file. Damage, unreadable paths, failed saves, leftover temporaries and competing writers are
 * staged by changing the directory between those steps. Problems arrive as text lines in a list
 * shared by the stores of a test, so many checks count lines as well as values.
 */
#include "platform/services/settings_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/core/engine.h"
#include "platform/core/trace.h"
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, because the stream iterators meet the end
// at once; a caller that must tell missing from empty has to check existence itself.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces earlier contents. The temporary stream is closed at the end of the statement, so the
// bytes are in place before the caller's next line. The parent directory must exist, since a
// failed open goes unnoticed here.
void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// A file in the store's format with a correct trailer around `entries`, so that
// only the parser's strictness, not the checksum, can reject it.
std::string sealed(const std::string& entries, size_t count) {
  // The checksum is taken over the header and the entries together, before the trailer is added.
  const std::string body = "wumbly-settings 1\n" + entries;
  char tail[48];
  // The count is printed as given and not derived from the entries, which lets a case lie about
  // it: two entries sealed with 3 give a trailer starting "end 3". The longest line needs 34
  // characters and a terminator (a 20-digit count, 8 hex digits), so 48 bytes suffice.
  std::snprintf(tail, sizeof tail, "end %zu %08lx\n", count,
                ::crc32(0L, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
  return body + tail;
}

// Stores made here hold a callback into the fixture, so they must not outlive it; the tests keep
// them as locals or temporaries, or in a local engine.
class FileSettingsStoreTest : public ::testing::Test {
 protected:
  // Each store stands for one run of the app.
  std::unique_ptr<FileSettingsStore> open() {
    // Every store opened this way appends to the same list, so a test with several stores sees
    // their reports together and clears the list when only later ones matter.
    return std::make_unique<FileSettingsStore>(file,
                                               [this](const std::string& line) { reports.push_back(line); });
  }
  // Looks at the top level of the scratch directory only, so it catches strays beside "prefs", not
  // inside it. Sorting is needed because directory iteration has no fixed order.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must stay declared before the path below, whose initializer uses it.
  testing::ScratchDir dir;
  fs::path file = dir / "prefs" / "settings.txt";
  std::vector<std::string> reports;
};

TEST_F(FileSettingsStoreTest, ValuesSurviveTheNextRunAndNothingIsLeftBehind) {
  {
    auto store = open();  // fresh install: no file, nothing to report
    EXPECT_EQ(store->getInt("LANGUAGE", 1), 1);
    EXPECT_FALSE(store->hasKey("LANGUAGE"));
    store->setInt("LANGUAGE", 3);
    store->setInt("RATE_COUNT", 15);
    store->setInt("RATE_COUNT", 16);
  }
  // The first store is already gone, so these values can come only from the file.
  auto store = open();
  EXPECT_EQ(store->getInt("LANGUAGE", 1), 3);
  EXPECT_EQ(store->getInt("RATE_COUNT", 0), 16);
  EXPECT_TRUE(store->hasKey("RATE_COUNT"));
  // A fallback that differs from the other values shows that an absent key is still absent when
  // the file holds others.
  EXPECT_EQ(store->getInt("DIFICULTAD", 7), 7);
  EXPECT_TRUE(reports.empty());
  // The missing directory was created, and no temporary file remains.
  EXPECT_EQ(fs::directory_iterator(file.parent_path())->path(), file);
  // The check above looks at one entry only; the count proves there is no second.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(FileSettingsStoreTest, AnyKeyAndAnyValueRoundTrip) {
  // These keys clash with the format's own syntax: separators, line ends, escapes, header and
  // trailer text. The key with an embedded NUL is built with an explicit length of 10, because
  // construction from a plain literal would stop after "nul".
  const std::vector<std::pair<std::string, std::int32_t>> cases = {
      {"", 1},
      {" ", 2},
      {"trailing space ", 3},
      {"a=b", 4},
      {"=", 5},
      {"line\nbreak", 6},
      {"\r\n", 7},
      {"\"quoted\" and 'single'", 8},
      {"back\\slash", 9},
      {"\\x41", 10},  // must not turn into "A"
      {"A", 11},
      {"ключ 中文 🐱", 12},
      {std::string("nul\0inside", 10), 13},
      {"\x7f\x01\t", 14},
      {"end 0 00000000", 15},  // looks like the trailer
      {"wumbly-settings 1", 16},
      {"min", INT32_MIN},
      {"max", INT32_MAX},
      {"zero", 0},
  };
  {
    auto store = open();
    for (auto& [key, value] : cases) store->setInt(key, value);
  }
  auto store = open();
  for (auto& [key, value] : cases) {
    EXPECT_TRUE(store->hasKey(key)) << key;
    // No case stores -99, so a key that was lost cannot pass by returning the fallback.
    EXPECT_EQ(store->getInt(key, -99), value) << key;
  }
  // Would be true if a key were cut at its NUL byte.
  EXPECT_FALSE(store->hasKey("nul"));
  EXPECT_TRUE(reports.empty());
}

TEST_F(FileSettingsStoreTest, EveryWriteIsAnnounced) {
  auto store = open();
  std::vector<std::pair<std::string, std::int32_t>> seen;
  // The list is filled during setInt, so its order is the order of the calls.
  store->onWrite([&](const std::string& k, std::int32_t v) { seen.emplace_back(k, v); });
  store->setInt("GDPR_ACCEPTED", 0);
  store->setInt("GDPR_ACCEPTED", 1);
  EXPECT_EQ(seen,
            (std::vector<std::pair<std::string, std::int32_t>>{{"GDPR_ACCEPTED", 0}, {"GDPR_ACCEPTED", 1}}));
}

// One way a settings file can be broken. The label also becomes part of the test's name, so it
// must be unique and hold only letters, digits, underscores and spaces.
struct Damage {
  const char* what;
  std::string bytes;
};

class DamagedSettingsTest : public FileSettingsStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSettingsTest, StartsFromDefaultsKeepsTheFileAsideAndReportsOnce) {
  fs::create_directories(file.parent_path());
  fs::path aside = file;
  aside += ".damaged";
  // An earlier damaged file already occupies the name, so the test also covers replacing it; the
  // later comparison with the parameter's bytes fails if the old one stays.
  writeFile(aside, "an older damaged file");
  writeFile(file, GetParam().bytes);

  auto store = open();
  EXPECT_EQ(store->getInt("LANGUAGE", 1), 1);
  EXPECT_FALSE(store->hasKey("LANGUAGE"));
  // The reads above must not add lines of their own: one damaged file gives one report.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "settings: " + file.string() + " was damaged; kept it as " + aside.string() +
                            " and started from defaults");
  EXPECT_EQ(readFile(aside), GetParam().bytes);
  EXPECT_FALSE(fs::exists(file));

  // The store carries on normally afterwards.
  store->setInt("LANGUAGE", 2);
  // Drops the damage report, so the last check speaks only for the reopened file.
  reports.clear();
  EXPECT_EQ(open()->getInt("LANGUAGE", 1), 2);
  EXPECT_TRUE(reports.empty());
}

// The valid file that several cases then cut or alter. Its header takes 18 bytes, so a cut at 25
// leaves the header and "DIFICUL", the middle of a key.
std::string goodFile() {
  return sealed("DIFICULTAD=2\nLANGUAGE=3\n", 2);
}

// Flipping the lowest bit turns '3' (0x33) into '2' (0x32). The line stays well formed with an
// in-range value, so only the checksum can tell. The index must lie inside the string.
std::string flipped(std::string s, size_t at) {
  s[at] ^= 0x01;
  return s;
}

// Cases built with sealed carry a matching checksum and so reach the entry rules; 2147483648, for
// instance, is one more than the largest 32-bit signed value. The cut and altered cases start from
// the good file and test the framing around the entries.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettingsTest,
    ::testing::Values(Damage{"empty", ""}, Damage{"garbage", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"},
                      Damage{"header only", "wumbly-settings 1\n"},
                      Damage{"other version", "wumbly-settings 2\nend 0 00000000\n"},
                      Damage{"truncated in an entry", goodFile().substr(0, 25)},
                      Damage{"trailer cut off", goodFile().substr(0, goodFile().size() - 5)},
                      Damage{"no final newline", goodFile().substr(0, goodFile().size() - 1)},
                      Damage{"changed digit", flipped(goodFile(), goodFile().find('3'))},
                      Damage{"text after the trailer", goodFile() + "X=1\n"},
                      Damage{"count does not match", sealed("A=1\nB=2\n", 3)},
                      Damage{"value out of range", sealed("A=2147483648\n", 1)},
                      Damage{"value with sign", sealed("A=+1\n", 1)},
                      Damage{"value with space", sealed("A= 1\n", 1)}, Damage{"no value", sealed("A=\n", 1)},
                      Damage{"no equals sign", sealed("A\n", 1)},
                      Damage{"duplicate key", sealed("A=1\nA=2\n", 2)},
                      Damage{"broken escape", sealed("a\\x4=1\n", 1)},
                      Damage{"escape at end", sealed("a\\=1\n", 1)}),
    [](const ::testing::TestParamInfo<Damage>& info) {
      std::string name = info.param.what;
      // GoogleTest accepts only letters, digits and underscores in these names, so "no final
      // newline" becomes "no_final_newline".
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

// A file that is there but out of reach may hold good values: it is neither
// moved aside nor saved over, and the run goes on from defaults.
TEST_F(FileSettingsStoreTest, AFileThatCannotBeReadIsLeftAloneAndReported) {
  fs::create_directories(file);  // a directory in its place: unreadable even for root
  auto store = open();
  // Nothing has been read or written yet, so opening the store is what reports.
  ASSERT_EQ(reports.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix and
  // leaves the rest of the line free.
  EXPECT_EQ(reports[0].rfind(
                "settings: cannot read " + file.string() + " (it is a directory); left it as it is", 0),
            0u)
      << reports[0];
  EXPECT_EQ(store->getInt("LANGUAGE", 1), 1);
  store->setInt("LANGUAGE", 2);
  store->setInt("LANGUAGE", 3);
  EXPECT_EQ(store->getInt("LANGUAGE", 1), 3) << "kept for this run";
  EXPECT_FALSE(store->lastWriteSaved());
  EXPECT_EQ(reports.size(), 1u) << "no further line for each refused save";
  EXPECT_TRUE(fs::is_directory(file));
  // The file lies one level down, so this check covers the scratch directory and the next one the
  // inside of "prefs".
  EXPECT_EQ(entries(), std::vector<std::string>{"prefs"});
  EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
}

TEST_F(FileSettingsStoreTest, AFileThatBecomesUnreadableIsNotSavedOver) {
  auto store = open();
  store->setInt("LANGUAGE", 2);
  // The file has to go first, because a directory cannot be created over a regular file. The child
  // directory then gives the test something that would be lost if the path were replaced.
  fs::remove(file);
  fs::create_directories(file / "inside");
  store->setInt("LANGUAGE", 3);
  EXPECT_FALSE(store->lastWriteSaved());
  EXPECT_TRUE(fs::is_directory(file / "inside"));
  // The store loaded without trouble, so this line comes from the second save, which must look at
  // the path again and not rely on what was true at opening.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("cannot read it: it is a directory"), std::string::npos) << reports[0];
}

TEST_F(FileSettingsStoreTest, AFileWithoutReadPermissionIsLeftAloneAndReported) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  // The temporary store ends with the statement, leaving 3 on disk as the value to protect.
  open()->setInt("LANGUAGE", 3);
  fs::permissions(file, fs::perms::none);
  {
    auto store = open();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("cannot read"), std::string::npos) << reports[0];
    EXPECT_EQ(store->getInt("LANGUAGE", 1), 1);
    store->setInt("LANGUAGE", 2);
  }
  // Access is given back so that the next store can read the file: 3 means it was left alone, 2
  // would mean the refused save went through.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(open()->getInt("LANGUAGE", 1), 3) << "the unreadable file was not replaced";
}

TEST_F(FileSettingsStoreTest, TemporariesOfWritesCutShortAreSweptAtLoad) {
  open()->setInt("LANGUAGE", 2);
  const fs::path prefs = file.parent_path();
  // What a write killed before its rename leaves, ours or another process's.
  for (const char* name : {"settings.txt.12345.tmp", "settings.txt.1.tmp"})
    writeFile(prefs / name, "half a fi");
  // Not ours to remove.
  for (const char* name :
       {"settings.txt.tmp", "settings.txt.x1.tmp", "picture_1.png.77.tmp", "settings.txt.damaged"})
    writeFile(prefs / name, "other");
  fs::create_directories(prefs / "settings.txt.9.tmp");  // a directory is never swept

  auto store = open();
  EXPECT_EQ(store->getInt("LANGUAGE", 1), 2);
  EXPECT_TRUE(reports.empty());
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(prefs)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  // The two swept names have only digits between "settings.txt." and ".tmp". One survivor has a
  // letter there, one has no such part, one belongs to another file, and the one that does match
  // is a directory.
  EXPECT_EQ(left,
            (std::vector<std::string>{"picture_1.png.77.tmp", "settings.txt", "settings.txt.9.tmp",
                                      "settings.txt.damaged", "settings.txt.tmp", "settings.txt.x1.tmp"}));
}

TEST_F(FileSettingsStoreTest, TwoInstancesKeepEachOthersChanges) {
  // Both open before any file exists, so neither can learn the other's keys from its own loading.
  auto first = open(), second = open();
  first->setInt("LANGUAGE", 2);
  second->setInt("DIFICULTAD", 3);
  first->setInt("RATE_COUNT", 5);  // must not bring back a file without DIFICULTAD
  second->setInt("LANGUAGE", 3);   // the later change to a shared key wins
  first->setInt("GDPR_ACCEPTED", 1);
  auto third = open();
  EXPECT_EQ(third->getInt("LANGUAGE", 0), 3);
  EXPECT_EQ(third->getInt("DIFICULTAD", 0), 3);
  EXPECT_EQ(third->getInt("RATE_COUNT", 0), 5);
  EXPECT_EQ(third->getInt("GDPR_ACCEPTED", 0), 1);
  // This store never set the key and was opened before it was written, so it has to pick the value
  // up from the file later.
  EXPECT_EQ(first->getInt("DIFICULTAD", 0), 3) << "a save reads what others saved";
  EXPECT_TRUE(reports.empty());
}

// The main menu's start as two runs meet it: the second run changed the
// language while the first was in a game; back on the menu, the first reads
// the language, saves another key and stores the language it read.
TEST_F(FileSettingsStoreTest, AValueReadBeforeAnotherInstancesSaveIsNotStoredBackOverIt) {
  auto first = open();
  first->setInt("LANGUAGE", 1);
  auto second = open();
  second->setInt("LANGUAGE", 2);
  // The file now holds 2 while this instance last wrote 1. Answering from its own memory would
  // give 1, and storing that again below would undo the other run's change.
  const int lan = first->getInt("LANGUAGE", 1);
  EXPECT_EQ(lan, 2) << "a read sees the other run's save";
  first->setInt("DIFICULTAD", 2);
  first->setInt("LANGUAGE", lan);
  EXPECT_EQ(open()->getInt("LANGUAGE", 0), 2);

  // A value that did not change is not written back at all.
  auto stale = open();
  second->setInt("LANGUAGE", 3);
  // Taken after the other instance's save, so any difference later can come only from the stale
  // one.
  const std::optional<FileIdentity> before = fileIdentity(file);
  stale->setInt("DIFICULTAD", 2);
  EXPECT_EQ(fileIdentity(file), before) << "nothing was written";
  // A write that was not needed counts as saved, since the file already holds the value.
  EXPECT_TRUE(stale->lastWriteSaved());
  EXPECT_EQ(open()->getInt("LANGUAGE", 0), 3);
}

// Two processes saving as fast as they can: without the lock, one's
// read-and-write straddles the other's and a key goes missing.
TEST_F(FileSettingsStoreTest, TwoProcessesSavingAtOnceLoseNothing) {
  // Creates the directory and file before the fork, and leaves a key that neither child touches,
  // to show that both carry over what they did not write.
  open()->setInt("START", 1);
  constexpr int kSaves = 150;
  std::vector<pid_t> children;
  for (const char* key : {"A", "B"}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child reports through its exit status, because its memory is a copy the parent never
    // sees. Leaving with _exit keeps it from running the rest of the test, the fixture's teardown
    // and the exit handlers, which belong to the parent.
    if (pid == 0) {
      FileSettingsStore store(file);
      for (int i = 1; i <= kSaves; ++i) store.setInt(key, i);
      ::_exit(store.lastWriteSaved() ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    // Both children must have finished before the file is read, or a count below 150 could be mere
    // timing.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  auto store = open();
  // Each save has to carry the other child's latest key along. A lost update would show as a
  // missing key or a value short of 150.
  EXPECT_EQ(store->getInt("A", 0), kSaves);
  EXPECT_EQ(store->getInt("B", 0), kSaves);
  EXPECT_EQ(store->getInt("START", 0), 1);
  EXPECT_EQ(entries(), std::vector<std::string>{"prefs"});
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

// An instance stopped in the middle of a save (a debugger, SIGSTOP) keeps
// the lock; the others wait a little and then save without it.
TEST_F(FileSettingsStoreTest, ALockNeverLetGoOfDoesNotFreezeSaves) {
  auto store = open();
  store->setInt("LANGUAGE", 2);
  // The lock sits on the directory that holds the file. A flock belongs to the open file
  // description, so this separate open conflicts with the store even inside one process.
  const int held = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // Runs while the lock is still held, so the test would hang here if the store waited without
  // limit.
  store->setInt("LANGUAGE", 3);
  EXPECT_TRUE(store->lastWriteSaved());
  ::close(held);
  EXPECT_EQ(open()->getInt("LANGUAGE", 1), 3);
}

TEST_F(FileSettingsStoreTest, FailedSavesReportOnceAndKeepTheValueForThisRun) {
  // A regular file where the directory should be: no permission bits to get
  // around, so this fails even for root.
  writeFile(dir / "prefs", "not a directory");
  auto store = open();
  // With a regular file in the directory's place, loading counts as having no settings yet; the
  // trouble becomes news only when a save fails.
  EXPECT_TRUE(reports.empty());
  int announced = 0;
  store->onWrite([&](const std::string&, std::int32_t) { ++announced; });

  store->setInt("GAME12_DOTS", 4);
  store->setInt("GAME12_DOTS", 5);
  store->setInt("LANGUAGE", 2);
  EXPECT_EQ(store->getInt("GAME12_DOTS", 1), 5);
  EXPECT_FALSE(store->lastWriteSaved());
  // Listeners hear of each write, whether or not it reached the disk.
  EXPECT_EQ(announced, 3);
  ASSERT_EQ(reports.size(), 1u) << "one line, not one a save";
  EXPECT_EQ(reports[0].rfind("settings: could not save " + file.string() + " (", 0), 0u) << reports[0];
  EXPECT_NE(reports[0].find("changes are kept only until the app closes"), std::string::npos) << reports[0];
  EXPECT_EQ(entries(), std::vector<std::string>{"prefs"});

  // Once the disk takes writes again, everything pending reaches it; a later
  // failure is news again.
  fs::remove(dir / "prefs");
  // Sets a different key on purpose: the values whose saves failed earlier, 5 and 2, must go out
  // with this one.
  store->setInt("RATE_COUNT", 1);
  EXPECT_TRUE(store->lastWriteSaved());
  EXPECT_EQ(open()->getInt("GAME12_DOTS", 1), 5);
  EXPECT_EQ(open()->getInt("LANGUAGE", 1), 2);
  fs::remove_all(dir / "prefs");
  writeFile(dir / "prefs", "not a directory");
  store->setInt("RATE_COUNT", 2);
  // The successful save in between ended the first run of failures, so this one earns its own
  // line.
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(FileSettingsStoreTest, TheTraceSaysWhetherAWriteWasSaved) {
  Engine engine;
  std::vector<bool> saved;
  engine.trace().listen([&](const TraceEvent& e) {
    if (e.kind != "setting") return;
    const auto* v = e.field("saved");
    // ASSERT_NE returns from the listener only, which is enough to keep the null pointer from
    // being dereferenced; the test itself goes on.
    ASSERT_NE(v, nullptr);
    saved.push_back(std::get<bool>(*v));
  });
  engine.setSettings(open());
  engine.settings().setInt("LANGUAGE", 2);
  // A regular file used as a parent directory makes the next store's save fail, even for root.
  writeFile(dir / "elsewhere", "x");
  engine.setSettings(std::make_unique<FileSettingsStore>(dir / "elsewhere" / "settings.txt"));
  engine.settings().setInt("LANGUAGE", 3);
  EXPECT_EQ(saved, (std::vector<bool>{true, false}));
}

TEST(MemorySettingsStoreTest, ReadsWritesAndAnnounces) {
  MemorySettingsStore store;
  std::vector<std::string> seen;
  store.onWrite([&](const std::string& k, std::int32_t v) { seen.push_back(k + "=" + std::to_string(v)); });
  EXPECT_EQ(store.getInt("LANGUAGE", 1), 1);
  EXPECT_FALSE(store.hasKey("LANGUAGE"));
  store.setInt("LANGUAGE", 0);
  // A stored 0 must win over the fallback 1; treating zero as "not set" would fail here.
  EXPECT_EQ(store.getInt("LANGUAGE", 1), 0);
  EXPECT_TRUE(store.hasKey("LANGUAGE"));
  EXPECT_FALSE(store.hasKey("language"));  // keys are case-sensitive
  EXPECT_EQ(seen, std::vector<std::string>{"LANGUAGE=0"});
}

}  // namespace
}  // namespace wumbly
