/*
 * Exercises a registry that hands out clips and pictures by path, mostly over a scratch folder and
 * with a log sink that keeps its lines. The clip tests place small .wav and .ogg files, ask for a
 * path, and check both what comes back and how much was logged. One of them also runs an engine
 * with a SoundPlayer, advancing it by tenths of a second while files arrive. The picture tests
 * compare pointers, count draws and inspect pixels. An earlier request can change what a later one
 * returns or logs, so the order of steps inside a test matters.
 */
#include "assets/asset_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include "app/scene_list.h"
#include "assets/app_pictures.h"
#include "assets/contact_sheet.h"
#include "assets/synth.h"
#include "assets/wav_writer.h"
#include "games/memory/memory_pictures.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/trace.h"
#include "platform/io/png.h"
#include "platform/runner/engine_runner.h"
#include "platform/scratch_dir.h"
#include "platform/sdl/ttf_text_rasterizer.h"
#include "platform/services/device.h"

namespace wumbly {
namespace {

// A registry over an empty resource folder whose log lines we can read.
struct RegistryFixture : ::testing::Test {
  testing::ScratchDir dir;
  Log log;
  std::vector<std::string> lines;
  // Must stay below dir and log: members are initialised in declaration order and this initialiser
  // uses both. It is also destroyed before them.
  AssetRegistry registry{dir.path(), nullptr, &log};
  RegistryFixture() {
    log.setSink([this](const std::string& l) { lines.push_back(l); });
  }
};

using AssetRegistryTest = RegistryFixture;

TEST_F(AssetRegistryTest, MissingPathsGiveEmptyResultsAndOneLineEach) {
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(registry.picture("ui/no_such_picture"), nullptr);
    EXPECT_EQ(registry.clip("sfx/no_such_clip"), nullptr);
    // A baked clip whose file the bake did not produce: silent, one warning.
    EXPECT_EQ(registry.clip("numeros/2/translate_tts.7"), nullptr);
    // A path climbing out of the resource folder is never read.
    EXPECT_EQ(registry.clip("../secrets"), nullptr);
  }
  // Three rounds of four requests make twelve misses but four lines, so a repeated miss is silent.
  // The lines stand in the order of the first round, which the indexes below rely on.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("\"ui/no_such_picture\""), std::string::npos);
  EXPECT_NE(lines[1].find("\"sfx/no_such_clip\""), std::string::npos);
  EXPECT_NE(lines[2].find("\"numeros/2/translate_tts.7\""), std::string::npos);
  EXPECT_NE(lines[3].find("\"../secrets\""), std::string::npos);
}

TEST_F(AssetRegistryTest, DamagedBakedClipIsRefusedWithItsReason) {
  std::filesystem::create_directories(dir / "lang");
  ASSERT_TRUE(writeFileDurably(dir / "lang/1.wav", "RIFF\x04\0\0\0WAVEjunk"));
  EXPECT_EQ(registry.clip("lang/1"), nullptr);
  // The file is there, so this is the unreadable case and not the missing one: the line must carry
  // a reason in parentheses as well as the path.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("lang/1"), std::string::npos);
  EXPECT_NE(lines[0].find("("), std::string::npos) << "the line says why: " << lines[0];
}

// A clip made in code is read as the build baked it, so a scene's start
// synthesizes nothing; it is made only where no file was baked or one cannot
// be read, and is pending (not made) while the browser still unpacks it.
TEST_F(AssetRegistryTest, AClipMadeInCodeIsReadAsBakedAndMadeOnlyWithoutAFile) {
  int made = 0;
  const auto addMade = [&](const std::string& name) {
    // The recipe runs after addMade has returned, so it keeps its own copy of name; made is shared
    // by reference to count the runs of all four recipes.
    registry.addClip(name, [&made, name] {
      ++made;
      auto c = std::make_shared<ClipData>();
      c->name = name;
      // A recipe gives 100 samples and the baked file 441, so the length alone tells where a clip
      // came from.
      c->samples.assign(100, 0.25f);
      return SoundClip(c);
    });
  };
  std::filesystem::create_directories(dir / "fx");
  ASSERT_TRUE(writeWavFile(dir / "fx/baked.wav", std::vector<float>(441, 0.5f), 44100));
  ASSERT_TRUE(writeFileDurably(dir / "fx/damaged.wav", "RIFF\x04\0\0\0WAVEjunk"));
  ASSERT_TRUE(writeFileDurably(dir / "fx/packed.ogg", "OggS"));
  for (const char* name : {"fx/baked", "fx/damaged", "fx/packed", "fx/unbaked"}) addMade(name);
  EXPECT_EQ(registry.madeClipNames().size(), synthClipNames().size() + 4);

  EXPECT_EQ(registry.clip("fx/baked")->samples.size(), 441u);
  EXPECT_TRUE(registry.clip("fx/packed")->pending);
  // Checked before the damaged and unbaked names are asked for, since those two do run their
  // recipes.
  EXPECT_EQ(made, 0) << "a baked or packed clip is not made";
  EXPECT_EQ(registry.clip("fx/damaged")->samples.size(), 100u);
  EXPECT_EQ(registry.clip("fx/unbaked")->samples.size(), 100u);
  EXPECT_EQ(made, 2);
  // Passes over the file that clip() reads: 100 samples, not 441. This runs the recipe again, so
  // the count of 2 has to be checked first.
  EXPECT_EQ(registry.makeClip("fx/baked")->samples.size(), 100u) << "what the bake writes is made afresh";
  EXPECT_EQ(registry.makeClip("lang/1"), nullptr) << "a word is another bake's";
  // A damaged file with a recipe behind it is replaced without a line, unlike lang/1 in the test
  // above. The streamed lines.front() is evaluated only on failure, when there is a line to show.
  EXPECT_TRUE(lines.empty()) << lines.front();
}

// The browser unpacks the baked clips (<path>.ogg into <path>.wav) while the
// app already runs, so a scene may take a clip before it is there.
TEST(AssetRegistryLateClipTest, AClipStillPackedPlaysWhenItComesUnlessTooLateOrNever) {
  testing::ScratchDir dir;
  Log log;
  std::vector<std::string> lines;
  log.setSink([&lines](const std::string& l) { lines.push_back(l); });
  EngineRunner rt;
  auto owned = std::make_unique<AssetRegistry>(dir.path(), nullptr, &log);
  // Bound before the move below empties owned; the registry keeps its address when the engine
  // takes it over. The folder, log and lines are declared ahead of rt so that they outlive it.
  AssetRegistry& registry = *owned;
  rt.engine().setResources(std::move(owned));
  std::vector<std::string> heard;
  rt.engine().trace().listen([&heard](const TraceEvent& e) {
    if (e.kind == "sound") heard.push_back(e.text("clip"));
  });
  SoundPlayer& player = rt.engine().create("Speaker").add<SoundPlayer>();
  rt.step();

  // A listed word and one a game adds unlisted; each comes, comes too late, or its unpacking fails.
  struct Case {
    std::string name;
    double comesAfter;  // real seconds; < 0: its .ogg goes without a .wav
    bool heard;
  };
  const std::vector<Case> cases = {{"lang/1", 0.3, true},
                                   {"animals/call/zebra", 1.0, true},
                                   {"lang/2", SoundPlayer::kLateClipSeconds + 0.5, false},
                                   {"lang/3", -1, false}};
  std::vector<SoundClip> taken;
  for (const Case& c : cases) {
    std::filesystem::create_directories((dir / c.name).parent_path());
    ASSERT_TRUE(writeFileDurably(dir / (c.name + ".ogg"), "OggS"));
    const SoundClip clip = registry.clip(c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_TRUE(clip->pending && clip->samples.empty()) << c.name;
    // Keeps the early, pending clips in the order of cases, so taken[0] is "lang/1" further down.
    taken.push_back(clip);
  }
  EXPECT_TRUE(lines.empty()) << "a clip on its way is not missing: " << lines.front();
  for (const SoundClip& clip : taken) player.playOneShot(clip);
  EXPECT_TRUE(heard.empty()) << "nothing sounds before it is there";

  std::vector<std::string> expected;
  // Tenths of a second; the failed unpacking ends at 0.5 s.
  for (int tenth = 0; tenth < int(SoundPlayer::kLateClipSeconds * 10) + 10; ++tenth) {
    for (const Case& c : cases) {
      // Picks the one tenth at which a case happens: 0.3 s gives 3, 1.0 s gives 10, the failure 5.
      // Rounding keeps a product just short of a whole number on its tenth. The loop runs ten
      // tenths past the limit, so the late case, five past it, still gets its turn.
      if (tenth != (c.comesAfter < 0 ? 5 : int(std::lround(c.comesAfter * 10)))) continue;
      if (c.comesAfter >= 0) {
        ASSERT_TRUE(writeWavFile(dir / (c.name + ".wav"), std::vector<float>(441, 0.5f), 44100));
      }
      // Removed after the .wav is written, so an arriving clip has at least one of its files at
      // each moment. In the failed case no .wav was written and nothing is left under the path.
      std::filesystem::remove(dir / (c.name + ".ogg"));
      // Filled in order of arrival, lang/1 and then the zebra, because the comparison below checks
      // the order of sounds too.
      if (c.heard) expected.push_back(c.name);
    }
    rt.advance(0.1);
  }
  EXPECT_EQ(heard, expected);
  // Come at last, each is kept as any baked clip; the failed one is missing, said once.
  for (const Case& c : cases) {
    // Being too late only cancels the waiting playback: lang/2 was not heard, yet asking for it
    // now gives the full 441 samples.
    const SoundClip now = registry.clip(c.name);
    if (c.comesAfter < 0) {
      EXPECT_EQ(now, nullptr);
      continue;
    }
    ASSERT_NE(now, nullptr) << c.name;
    EXPECT_FALSE(now->pending);
    EXPECT_EQ(now->samples.size(), 441u);
    // The same pointer, not just equal samples: the second request must not load the file again.
    EXPECT_EQ(registry.clip(c.name), now);
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"lang/3\""), std::string::npos) << lines[0];
  // A scene holding the clip it took early plays the real one now, at once.
  player.playOneShot(taken[0]);
  EXPECT_EQ(heard.back(), "lang/1");
  EXPECT_EQ(heard.size(), expected.size() + 1);
}

TEST_F(AssetRegistryTest, TemplatesAreBuiltInactiveAndMissingOnesLogged) {
  EngineRunner rt;
  // The builder leaves the object as create() made it, so the inactive state checked below has to
  // come from loadTemplate.
  registry.addTemplate("Level3", [](Engine& e) -> SceneObject& { return e.create("Level3"); });
  SceneObject* level = registry.loadTemplate(rt.engine(), "Level3");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->name(), "Level3");
  EXPECT_FALSE(level->activeSelf());
  EXPECT_EQ(registry.loadTemplate(rt.engine(), "Level99"), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Level99"), std::string::npos);
}

TEST_F(AssetRegistryTest, PicturesAreMadeOnceAndAGameCanReplaceOne) {
  const PictureRef first = registry.picture("fx/star");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(registry.picture("fx/star"), first);
  registry.addPicture({"fx/star", [] { return std::make_shared<const Picture>("fx/star", 2, 2); }});
  // The replacement must win even though the old star was already made and is still held by first.
  EXPECT_EQ(registry.picture("fx/star")->width, 2);
  const std::vector<std::string> names = registry.pictureNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "fx/star"), 1);
}

TEST_F(AssetRegistryTest, APictureLetGoLivesAsLongAsItsUsersAndIsMadeAgainAfter) {
  int draws = 0;
  registry.addPicture({"test/page", [&draws] {
                         ++draws;
                         return std::make_shared<const Picture>("test/page", 4, 4);
                       }});
  PictureRef shown = registry.picture("test/page");
  registry.letGo("test/page");
  registry.letGo("test/unknown");  // nothing to let go of
  EXPECT_EQ(registry.picture("test/page"), shown) << "the same picture while it is shown";
  // The request just above may make the registry hold the picture again, so it has to let go a
  // second time before shown is reset.
  registry.letGo("test/page");
  // A weak reference watches the picture without keeping it alive; it expires only when no owner
  // is left, the registry included.
  const std::weak_ptr<const Picture> was = shown;
  shown.reset();
  EXPECT_TRUE(was.expired()) << "the registry does not hold it";
  EXPECT_NE(registry.picture("test/page"), nullptr);
  // One draw for the first request and one after the picture had died; the request made while it
  // was shown drew nothing.
  EXPECT_EQ(draws, 2);
}

// The names the other parts of the app load pictures by.
std::vector<std::string> sharedPictureNames() {
  std::vector<std::string> n = {"ui/background_menu",
                                "ui/background_game",
                                "ui/background_parents",
                                "ui/panel",
                                "ui/button_round",
                                "ui/button_wide",
                                "ui/play",
                                "ui/loading",
                                "ui/back",
                                "ui/close",
                                "ui/difficulty_button",
                                "ui/gate",
                                "ui/gate_fill",
                                "flags/en",
                                "flags/es",
                                "flags/pt",
                                "difficulty/easy",
                                "difficulty/medium",
                                "difficulty/hard",
                                "parents/rate",
                                "parents/more",
                                "parents/share",
                                "parents/privacy",
                                "cards/lid",
                                "cards/frame",
                                "fx/star",
                                "fx/spark"};
  for (int i = 1; i <= 12; ++i) n.push_back("icons/slot" + std::to_string(i));
  for (const std::string& m : memoryPictureNames()) n.push_back(m);
  return n;
}

bool hasVisiblePixels(const Picture& p) {
  // Alpha is the fourth byte of each pixel, so this looks at bytes 3, 7, 11 and so on. A picture
  // with only faint pixels, or with no bytes, counts as blank.
  for (size_t i = 3; i < p.rgba.size(); i += 4)
    if (p.rgba[i] > 200) return true;
  return false;
}

// The registry as the app fills it: its own pictures and every game's.
void expectEveryPictureDrawable(AssetRegistry& registry) {
  // Has to come before the names are read, or the games' pictures would be left out of the checks.
  registerGameAssets(registry);
  const std::vector<std::string> names = registry.pictureNames();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "names repeat";
  for (const std::string& want : sharedPictureNames())
    EXPECT_NE(std::find(names.begin(), names.end(), want), names.end()) << want << " is not listed";
  for (const std::string& name : names) {
    const PictureRef p = registry.picture(name);
    // A failed ASSERT returns from this helper only: the remaining names go unchecked, but the
    // calling test carries on.
    ASSERT_NE(p, nullptr) << name;
    EXPECT_EQ(p->name, name);
    EXPECT_GT(p->width, 0) << name;
    EXPECT_EQ(p->rgba.size(), size_t(p->width) * size_t(p->height) * 4) << name;
    EXPECT_TRUE(hasVisiblePixels(*p)) << name << " is blank";
  }
}

TEST_F(AssetRegistryTest, EveryPictureIsListedOnceAndDrawsWithoutFonts) {
  expectEveryPictureDrawable(registry);
}

TEST(AssetPicturesTest, EmojiPicturesComeFromTheFontAtTheirSquareSize) {
  TtfTextRasterizer text;
  if (!text.hasEmojiFont()) GTEST_SKIP() << "no emoji font on this machine";
  Log log;
  AssetRegistry registry(std::filesystem::temp_directory_path(), &text, &log);
  expectEveryPictureDrawable(registry);
  const PictureRef p = registry.picture("memory/apple");
  EXPECT_EQ(p->width, kEmojiPicturePixels);
  EXPECT_EQ(p->height, kEmojiPicturePixels);
}

TEST_F(AssetRegistryTest, ContactSheetShowsEveryPictureOnOnePng) {
  // A recipe that yields no picture must not stop the sheet from being written.
  registry.addPicture({"test/broken", [] { return PictureRef(); }});
  std::string why;
  ASSERT_TRUE(writeContactSheet(registry, nullptr, dir / "sheet.png", &why)) << why;
  std::ifstream in(dir / "sheet.png", std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  // Bytes that do not decode become an empty picture, so the size checks fail instead of the test
  // reading a missing value.
  const Picture sheet = decodePng(bytes).value_or(Picture());
  // Ten to a row: the rows grow with the number of pictures.
  const int rows = int(registry.pictureNames().size() + 9) / 10;
  // The row count rounds up: 30 pictures need (30 + 9) / 10 = 3 rows and 31 need 4. Three rows
  // must then be over 600 and under 1000 pixels high.
  EXPECT_GT(sheet.width, 10 * 200);
  EXPECT_GT(sheet.height, rows * 200);
  EXPECT_LT(sheet.height, (rows + 1) * 250);
  EXPECT_FALSE(writeContactSheet(registry, nullptr, dir / "no/such/dir/sheet.png", &why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
}  // namespace wumbly
