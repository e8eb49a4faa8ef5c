#include "engine/Input/Input.h"
#include "engine/Render/Graphics.h"
#include "game/Data/SettingsData.h"
#include "tests/support/GameTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Touch.h"

namespace {

using namespace Quorvane2;
using Testing::CanTouch;

class SettingsTest : public Testing::GameTest {
protected:
    void Tap(std::string_view path) {
        Testing::Touch(*this).Tap(path);
        StepSeconds(0.5);
    }

    void PressEscape() {
        Input::SetKey("Escape", true);
        Input::SetKey("Escape", false);
        StepSeconds(0.5);
    }
};

TEST_F(SettingsTest, TheSwitchesAndTheQualityAreKept) {
    BootToHome();
    Tap("Wallet/Settings");
    Tap("Audio/Choice/Off");
    Tap("Graphics/Choice/Level2");
    Testing::SaveScreenshot("settings");
    PressEscape();
    EXPECT_FALSE(CanTouch("Audio/Choice/On"));

    Restart();
    Boot();
    const Ref<SettingsRecordData> saved = Get<SettingsData>("run/state/settings").Value();
    EXPECT_FALSE(saved->audioState);
    EXPECT_TRUE(saved->camShakeState);
    EXPECT_EQ(Graphics::QualityLevel(), 1);
}

TEST_F(SettingsTest, EscapePausesAMissionWhichCanBeLeftOnceThereIsAHome) {
    Boot();
    // Past the first lessons, whose shade covers the pause button, and before the next.
    Testing::Touch(*this).Tap("TutorialBlocker/Shade");
    WarpHeroTo("A");
    ASSERT_TRUE(StepUntil([&] { return !LivingEnemies().empty(); }, 5));
    Slay(*LivingEnemies().front());
    Step();
    PressEscape();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(CanTouch("Buttons/Home"));
    PressEscape();
    EXPECT_EQ(Time::Scale(), 1);

    Restart();
    BootToHome();
    StartMission("missions/mission_1/config");
    PressEscape();
    Testing::SaveScreenshot("pause");
    Tap("Buttons/Home");
    Tap("Buttons/Confirm");
    WaitForRoom("missions/home/config");
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
