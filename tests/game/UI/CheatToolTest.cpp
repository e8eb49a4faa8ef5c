/*
 * Checks that the cheat tool drops its panel when it starts in play, while its handlers, called
 * directly, still change the profile, the run and the chosen class, and that the changes reach the
 * save.
 */
#include "game/Data/CharacterClassManager.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/UI/Debug/CheatTool.h"
#include "tests/engine/Canvas/CanvasTest.h"
#include "tests/support/Profile.h"

namespace Quorvane2 {
namespace {

class CheatToolTest : public Testing::CanvasTest {};

TEST_F(CheatToolTest, ThePanelIsGoneInPlayButItsShortcutsStillWork) {
    // The tool starts inactive because it sets itself up on start, and the profile has to be
    // loaded before that happens.
    SceneObject& screen =
        Show(R"(Cheats: {active: false, RectTransform: Fill, CheatTool: {initOnStart: true, container: ./Panel},
            children: {Panel: {base: ui/kit/button, with: {label: OK, onClick: CheatTool.OnClickAddPremiumCurrency}}}})");
    PlayPersistentDataSO& profile = Testing::LoadProfile();
    screen.GetTransform().Find("Cheats")->GetSceneObject().SetActive(true);
    Step();
    CheatTool& cheats = The<CheatTool>("Cheats");
    EXPECT_FALSE(cheats.HasPanel());
    EXPECT_FALSE(Testing::CanTouch("Panel"));

    // Read beforehand, as the check below is on the two bundles added and not on a fixed total.
    const float arrows = Get<RunData>("profile/run").ArrowBundle();
    cheats.OnClickAddPremiumCurrency();
    cheats.OnClickAddTicketGacha();
    cheats.CheatArrow();
    EXPECT_EQ(profile.PremiumCurrency(), 100);
    EXPECT_EQ(profile.GachaTicket(), 10);
    EXPECT_EQ(Get<RunData>("profile/run").ArrowBundle(), arrows + 2);

    cheats.ChangeClass(2);
    EXPECT_EQ(Get<CharacterClassManager>("profile/classes").Value(), 2);
    cheats.OnUnlockCurrentTalent(); // nothing is remembered yet
    // Loads the profile anew, so the 100 has to come from the save.
    EXPECT_EQ(Testing::LoadProfile().PremiumCurrency(), 100) << "saved";
}

} // namespace
} // namespace Quorvane2
