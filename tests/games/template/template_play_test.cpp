// The template game played as a child plays it, at every difficulty: the
// star tapped until the bar is full, the win layer a second after the last
// tap, and no tap counted once the bar is full.
#include <gtest/gtest.h>

#include <sstream>

#include "games/kit/game_scene_fixture.h"
#include "games/template/game_template.h"
#include "games/template/template_levels.h"
#include "games/template/template_scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

TEST(TemplatePlayTest, TheTapsOfEachDifficultyFillTheBarAndTheWinLayerFollowsASecondLater) {
  for (const TemplateLevel& row : kTemplateLevels) {
    SCOPED_TRACE("difficulty " + std::to_string(row.dificultad));
    GameSceneFixture f;
    GameHelper::DIFICULTAD = row.dificultad;
    f.addGame(templateGame());
    f.start("Game_Template");
    Game_Template& game = *f.engine().findFirstActive<Game_Template>();
    EXPECT_EQ(game.tapsToWin(), row.taps);

    std::ostringstream taps;
    for (int i = 0; i < row.taps - 1; ++i) taps << 0.2 * i << " tap @Canvas/btnStar\n";
    ASSERT_EQ(f.play(taps.str(), 0.5), "");
    EXPECT_EQ(f.heard("sfx/right"), row.taps - 1);
    EXPECT_FALSE(f.active("Canvas/WinLayer"));
    EXPECT_LT(game.progress_bar->fillAmount(), 1);

    // The last tap, and one more while the win layer is on its way.
    ASSERT_EQ(f.play("0 tap @Canvas/btnStar\n0.3 tap @Canvas/btnStar\n", 0.5), "");
    const double won = f.lastHeard("sfx/complete");
    ASSERT_GE(won, 0);
    EXPECT_EQ(f.heard("sfx/right"), row.taps - 1) << "a tap after the last one counted";
    EXPECT_FLOAT_EQ(game.progress_bar->fillAmount(), 1);
    f.rt.advance(Game_Template::kWinDelay - 0.8 - 0.05);
    EXPECT_FALSE(f.active("Canvas/WinLayer"));
    f.rt.advance(0.1);
    EXPECT_TRUE(f.active("Canvas/WinLayer"));
  }
}

}  // namespace
}  // namespace wumbly
