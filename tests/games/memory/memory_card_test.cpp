// The card's turning states: a closed card opens as one turn (the lid narrows
// to nothing, then the face widens from nothing) and closes as the reverse.
#include "games/memory/memory_card.h"

#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"
#include "platform/runner/engine_runner.h"
#include "platform/ui/ui.h"
#include "round/shared_assets.h"

namespace wumbly {
namespace {

struct MemoryCardTest : ::testing::Test {
  EngineRunner rt;
  Engine& e = rt.engine();
  SceneObject* card = nullptr;

  MemoryCardTest() {
    e.setResources(std::make_unique<testing::SharedAssets>());
    SceneObject& canvas = e.create("Canvas");
    canvas.add<Canvas>();
    card = &e.instantiate(addMemoryCard(e, canvas, "prefabCarta"), &canvas);
    card->setActive(true);
    rt.step();
  }
  SceneObject& lid() { return *card->find("Tapa"); }
  SceneObject& face() { return *card->find("Interior"); }
  void play(SceneObject& part, const char* state) { part.get<Animator>()->play(state); }
  // Lid and face width over the next `seconds`, frame by frame.
  std::vector<std::pair<float, float>> widths(double seconds) {
    std::vector<std::pair<float, float>> out;
    for (double t = 0; t < seconds; t += EngineRunner::kStep) {
      rt.step();
      out.push_back({lid().activeSelf() ? lid().localScale().x : 0.f, face().localScale().x});
    }
    return out;
  }
};

// Never both showing at once, lid first then face, each edge-on at the switch.
void expectOneTurn(const std::vector<std::pair<float, float>>& w, bool opening) {
  bool switched = false;
  for (auto [lidW, faceW] : w) {
    EXPECT_TRUE(lidW == 0 || faceW == 0) << lidW << " " << faceW;
    const float first = opening ? lidW : faceW, second = opening ? faceW : lidW;
    if (second > 0) switched = true;
    if (switched) {
      EXPECT_EQ(first, 0);
    }
  }
  EXPECT_TRUE(switched);
}

TEST_F(MemoryCardTest, OpeningAndClosingAreEachOneTurnThroughEdgeOn) {
  EXPECT_FLOAT_EQ(face().localScale().x, 0) << "a card rests closed";
  EXPECT_TRUE(lid().activeInHierarchy());

  play(lid(), "AbrirTapa");
  play(face(), "AbrirCarta");
  auto w = widths(0.4);
  expectOneTurn(w, true);
  EXPECT_FALSE(lid().activeSelf()) << "an open card's lid takes no presses";
  EXPECT_FLOAT_EQ(face().localScale().x, 1);

  play(lid(), "CerrarTapa");
  play(face(), "CerrarCarta");
  w = widths(0.4);
  expectOneTurn(w, false);
  EXPECT_TRUE(lid().activeSelf());
  EXPECT_FLOAT_EQ(lid().localScale().x, 1);
  EXPECT_FLOAT_EQ(face().localScale().x, 0);
}

TEST_F(MemoryCardTest, AMatchedCardKeepsItsStarAndAMismatchedOneShakesBackStraight) {
  play(lid(), "AbrirTapa");
  play(face(), "AbrirCarta");
  rt.advance(0.4);
  play(face(), "FalloCarta");
  rt.advance(0.2);
  EXPECT_NE(face().localRotation(), 0);
  rt.advance(0.3);
  EXPECT_FLOAT_EQ(face().localRotation(), 0);
  EXPECT_FLOAT_EQ(face().alpha(), 1);

  play(face(), "AciertoCarta");
  rt.advance(0.6);
  EXPECT_TRUE(face().find("Brillo")->activeSelf());
  EXPECT_EQ(face().localScale(), (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace wumbly
