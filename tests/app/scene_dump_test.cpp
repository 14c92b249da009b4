// The dump: one JSON object with the active scene's objects in hierarchy
// order, each with its unique path, its screen rectangle and its UI fields.
#include "app/scene_dump.h"

#include <gtest/gtest.h>

#include <string>

#include "app/trace_writer.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/trace.h"
#include "platform/render/render_components.h"
#include "platform/runner/engine_runner.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

// The line of the dump that holds the object with this path.
std::string objectLine(const std::string& dump, const std::string& path) {
  // The key includes the quote that closes the path, so "Canvas/Board" does not match the line of
  // "Canvas/Board/Card". The path is compared as written in the JSON, so it must hold no character
  // that JSON escapes.
  const std::string key = "{\"path\": \"" + path + "\"";
  const auto at = dump.find(key);
  // An unknown path gives an empty string, in which no field is found. A check that a field is
  // absent therefore needs another check that the object is there.
  if (at == std::string::npos) return {};
  // Relies on the dump giving each object a line of its own. The length is the distance from the
  // key to the next line break.
  return dump.substr(at, dump.find('\n', at) - at);
}

// One small scene covers the cases the tests read: a filled image, a button that is switched off,
// clones sharing a name, text that needs escaping, a disabled picture and an animator. Each test
// takes its own dump of it.
class SceneDumpTest : public ::testing::Test {
 protected:
  SceneDumpTest() : rt_({1280, 720, 1}) {
    rt_.engine().scenes().add("Board", [](Engine& e) {
      SceneObject& canvas = e.create("Canvas");
      canvas.add<Canvas>();
      SceneObject& board = e.create("Board", &canvas);
      board.rect().anchorAt({0, 1});  // top-left corner of the screen
      // With the pivot on the same corner as the anchor, the position below is the offset of the
      // board's own top-left corner. Layout y grows upwards, so -60 is 60 units down.
      board.rect().pivot = {0, 1};
      board.rect().anchoredPosition = {30, -60};
      board.rect().sizeDelta = {600, 300};
      Image& img = board.add<Image>();
      img.color = Color::rgb255(255, 128, 0, 51);
      img.type = ImageType::Filled;
      img.setFillAmount(0.25f);

      SceneObject& card = e.create("Card", &board);
      card.rect().sizeDelta = {90, 120};
      card.add<Image>();
      card.add<Button>();
      card.setActive(false);
      // The original is inactive, so each clone's state is set explicitly: 0 and 2 on, 1 off. All
      // three share the name "Card(Clone)", which makes their paths carry an index.
      for (int i = 0; i < 3; ++i) e.instantiate(card, &board).setActive(i != 1);

      SceneObject& caption = e.create("txtTitle", &canvas);
      // Quotes and a line break must be escaped in the dump, while the ñ must come through as it
      // is.
      caption.add<Text>().text = "Hola \"niños\"\n";
      SceneObject& raw = e.create("Photo", &canvas);
      raw.add<RawImage>().color = Color::rgb255(0, 0, 255);
      SceneObject& hidden = e.create("Hidden", &canvas);
      hidden.add<RawImage>().setEnabled(false);
      e.create("Anim", &canvas).add<Animator>();
    });
    rt_.start("Board");
    rt_.step();
  }
  EngineRunner rt_;
};

TEST_F(SceneDumpTest, HeaderAndHierarchyOrder) {
  const std::string d = dumpScene(rt_.engine(), 1.5);
  // Searching backwards from position 0 can only match at the very start, so this is a test of the
  // dump's prefix.
  EXPECT_EQ(d.rfind("{\"scene\": \"Board\", \"time\": 1.5, \"screen\": [1280, 720], \"objects\": [", 0), 0u)
      << d;
  // The closing quote in each search text keeps a parent's path from matching one of its
  // descendants. The offsets found are then compared to prove the order.
  const auto canvas = d.find("\"path\": \"Canvas\""), board = d.find("\"path\": \"Canvas/Board\""),
             card = d.find("\"path\": \"Canvas/Board/Card\""),
             clone2 = d.find("\"path\": \"Canvas/Board/Card(Clone)[2]\""),
             title = d.find("\"path\": \"Canvas/txtTitle\"");
  ASSERT_NE(clone2, std::string::npos) << d;
  EXPECT_LT(canvas, board);
  EXPECT_LT(board, card);
  EXPECT_LT(card, clone2) << "children in sibling order";
  EXPECT_LT(clone2, title) << "a parent's whole subtree before its next sibling";
  // The last three characters close the object list and the dump itself, and end the text with a
  // line break.
  EXPECT_EQ(d.substr(d.size() - 3), "]}\n");
}

TEST_F(SceneDumpTest, RectsAreTopLeftScreenPixels) {
  // The canvas scales 1920x1080 to 1280x720 (2/3): the board's 600x300 is 400x200
  // at 20, 40 from the top-left corner.
  const std::string line = objectLine(dumpScene(rt_.engine(), 0), "Canvas/Board");
  EXPECT_NE(line.find("\"rect\": [20, 40, 400, 200]"), std::string::npos) << line;
}

TEST_F(SceneDumpTest, ClonesCarryTheirIndexAndActivity) {
  const std::string d = dumpScene(rt_.engine(), 0);
  // Being active in the hierarchy also takes active parents. Canvas and Board are both on, so here
  // the two flags agree for each clone.
  EXPECT_NE(
      objectLine(d, "Canvas/Board/Card(Clone)[0]").find("\"active\": true, \"activeInHierarchy\": true"),
      std::string::npos);
  EXPECT_NE(
      objectLine(d, "Canvas/Board/Card(Clone)[1]").find("\"active\": false, \"activeInHierarchy\": false"),
      std::string::npos);
  EXPECT_EQ(objectLine(d, "Canvas/Board/Card(Clone)"), "") << "no bare name where siblings share it";
  // The original keeps its plain path because no sibling is also named "Card", and its button is
  // listed although the card is inactive.
  EXPECT_NE(objectLine(d, "Canvas/Board/Card").find("\"button\": true"), std::string::npos);
}

TEST_F(SceneDumpTest, ComponentFieldsOnlyWhereTheComponentIs) {
  const std::string d = dumpScene(rt_.engine(), 0);
  const std::string board = objectLine(d, "Canvas/Board");
  // The colour comes back in the same 0 to 255 steps it was set with, alpha 51 included. The fill
  // of 0.25 is exact in binary, so it prints without a rounding tail.
  EXPECT_NE(board.find("\"image\": {\"sprite\": \"\", \"color\": [255, 128, 0, 51], \"fill\": 0.25}"),
            std::string::npos)
      << board;
  EXPECT_NE(board.find("\"blocker\": true"), std::string::npos)
      << "an image no handler owns swallows presses";
  EXPECT_EQ(board.find("\"button\""), std::string::npos);
  EXPECT_EQ(board.find("\"text\""), std::string::npos);

  const std::string card = objectLine(d, "Canvas/Board/Card");
  EXPECT_EQ(card.find("\"blocker\""), std::string::npos) << "a button's image is not a blocker";

  // In the dump the quotes and the line break are two characters each, a backslash and a letter or
  // quote, hence the doubled backslashes here.
  EXPECT_NE(objectLine(d, "Canvas/txtTitle").find("\"text\": \"Hola \\\"niños\\\"\\n\""), std::string::npos)
      << objectLine(d, "Canvas/txtTitle");
  EXPECT_NE(
      objectLine(d, "Canvas/Photo").find("\"rawImage\": {\"texture\": \"\", \"color\": [0, 0, 255, 255]}"),
      std::string::npos);
  // The field is written only for a picture that is switched off, as the Hidden object below
  // shows. An enabled one leaves it out.
  EXPECT_EQ(objectLine(d, "Canvas/Photo").find("\"enabled\""), std::string::npos);
  EXPECT_NE(objectLine(d, "Canvas/Hidden").find("\"color\": [255, 255, 255, 255], \"enabled\": false}"),
            std::string::npos)
      << "a switched-off picture is not drawn";
  // The key is there even when its value is empty, so a reader can still tell that the object has
  // an animator.
  EXPECT_NE(objectLine(d, "Canvas/Anim").find("\"animator\": \"\""), std::string::npos);
  EXPECT_EQ(objectLine(d, "Canvas").find("\"image\""), std::string::npos);
}

TEST_F(SceneDumpTest, RotationAndLocalScaleOfEveryObject) {
  SceneObject* board = findByUniquePath(rt_.engine(), "Canvas/Board");
  ASSERT_NE(board, nullptr);
  EXPECT_NE(
      objectLine(dumpScene(rt_.engine(), 0), "Canvas/Board").find("\"rotation\": 0, \"scale\": [1, 1, 1]"),
      std::string::npos);
  // A tilt either way reads as a small signed angle, however it was reached.
  const struct {
    // Angles are shown above -180 and up to 180: 353 - 360 gives -7, 367 - 360 gives 7, and -180 +
    // 360 gives 180. The last case shows rounding to two decimals; as a float, 12.345 lies just
    // above that value, so it rounds up to 12.35.
    float set;
    const char* shown;
  } cases[] = {{-7, "-7"}, {353, "-7"}, {367, "7"}, {180, "180"}, {-180, "180"}, {12.345f, "12.35"}};
  for (const auto& c : cases) {
    board->setLocalRotation(c.set);
    const std::string line = objectLine(dumpScene(rt_.engine(), 0), "Canvas/Board");
    // The text around the number makes the match exact: the space before it keeps 7 from matching
    // -7, and the comma after it keeps 7 from matching 7.5.
    EXPECT_NE(line.find(std::string("\"rotation\": ") + c.shown + ","), std::string::npos)
        << c.set << ": " << line;
  }
  // Three different values would reveal swapped axes. The rotation left over from the last case
  // does not change the local scale.
  board->setLocalScale({1.5f, 0.25f, 3});
  EXPECT_NE(objectLine(dumpScene(rt_.engine(), 0), "Canvas/Board").find("\"scale\": [1.5, 0.25, 3]"),
            std::string::npos);
}

TEST(TraceLineTest, WritesEveryKindOfField) {
  TraceEvent e{"host",
               {{"method", std::string("ADShowChaPing")}, {"args", std::vector<std::string>{"a", "b\"c"}}}};
  // Time, frame and event kind come first, then the event's own fields in the order they were
  // given. Quotes inside a list's strings are escaped too.
  EXPECT_EQ(
      traceLine(e, 1.5, 90),
      "{\"t\": 1.5, \"frame\": 90, \"event\": \"host\", \"method\": \"ADShowChaPing\", \"args\": [\"a\", "
      "\"b\\\"c\"]}");
  TraceEvent log{"log", {{"text", std::string("hi")}, {"shown", false}}};
  // Booleans and numbers are written bare, without quotes, and a time of zero prints as 0.
  EXPECT_EQ(traceLine(log, 0, 0),
            "{\"t\": 0, \"frame\": 0, \"event\": \"log\", \"text\": \"hi\", \"shown\": false}");
  TraceEvent sound{"sound", {{"clip", std::string("sfx/win")}, {"volume", 0.5}}};
  EXPECT_EQ(traceLine(sound, 2, 120),
            "{\"t\": 2, \"frame\": 120, \"event\": \"sound\", \"clip\": \"sfx/win\", \"volume\": 0.5}");
}

}  // namespace
}  // namespace wumbly
