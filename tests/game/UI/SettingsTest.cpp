/*
 * Drives the settings window and the pause screen as a player would, with taps and the Escape key,
 * and checks what they change: sound, quality, vibration, language and the flow of time. Where a
 * choice must last, the test restarts the game and reads the result back, so what was done before
 * counts only through what was saved. The last test leaves the windows aside and calls a language
 * button directly.
 */
#include "engine/Audio/Audio.h"
#include "engine/Effects/Haptics.h"
#include "engine/Input/Input.h"
#include "engine/Render/Graphics.h"
#include "engine/Text/Localization.h"
#include "framework/Core/Ticker.h"
#include "game/Data/SettingsData.h"
#include "game/UI/Settings/SettingsPopup.h"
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

    // The key goes down and up before any step runs, so the screens must catch a press that is
    // already over when the next step begins.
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
    for (const AudioTrack track : {AudioTrack::Music, AudioTrack::Effects, AudioTrack::Interface}) {
        EXPECT_TRUE(Audio::IsMuted(track));
    }
    Testing::SaveScreenshot("settings");
    constexpr float Margin = 40; // at 1280x720, above the banner and below the window
    // Heights are measured from the bottom of the screen: the banner's top may reach 680 at most,
    // and the frame round the buttons may not go below 40.
    EXPECT_LE(Testing::FindWidget("Window/Banner").ScreenRect().Max().y, 720 - Margin);
    EXPECT_GE(Testing::FindWidget("Window/Buttons").ParentRect()->ScreenRect().Min().y, Margin);
    PressEscape();
    EXPECT_FALSE(CanTouch("Audio/Choice/On"));

    Restart();
    Boot();
    const Ref<SettingsRecordData> saved = Get<SettingsData>("run/state/settings").Value();
    EXPECT_FALSE(saved->audioState);
    EXPECT_TRUE(saved->camShakeState);
    // Levels count from 0, so the Level2 button gives 1.
    EXPECT_EQ(Graphics::QualityLevel(), 1);
    EXPECT_TRUE(Audio::IsMuted(AudioTrack::Music));
    EXPECT_TRUE(Audio::IsMuted(AudioTrack::Interface));
}

TEST_F(SettingsTest, ShowingOrPressingTheStoredChoiceAppliesNothingAgain) {
    BootToHome();
    Tap("Wallet/Settings");
    Tap("Vibration/Choice/Off");
    EXPECT_FALSE(Haptics::Enabled());
    PressEscape();

    // Turned on behind the back of the settings, which still hold Off. If showing the window or
    // pressing the stored choice applied it again, vibration would be off by the end.
    Haptics::SetEnabled(true);
    Tap("Wallet/Settings");
    EXPECT_TRUE(Testing::FindWidget("Vibration/Choice/Off/Selected").GetSceneObject().ActiveInHierarchy());
    EXPECT_THROW(Testing::FindWidget("Vibration/Choice/On/Selected"), std::exception);
    Tap("Vibration/Choice/Off");
    EXPECT_TRUE(Haptics::Enabled());
    EXPECT_FALSE(Get<SettingsData>("run/state/settings").Value()->vibrationState);
}

TEST_F(SettingsTest, TheLanguageIsChosenFromItsPanelAndKept) {
    BootToHome();
    Tap("Wallet/Settings");
    EXPECT_FALSE(CanTouch("Languages/French"));
    Tap("Language/Choice/Current");
    Testing::SaveScreenshot("settings_languages");
    Tap("Languages/French");
    Testing::SaveScreenshot("settings_french");
    EXPECT_FALSE(CanTouch("Languages/English"));
    EXPECT_EQ(Testing::TextOf("Language/Choice/Current/Label"), "Français");
    EXPECT_EQ(Testing::TextOf("Window/Banner/Title"), "Réglages");
    PressEscape();
    Testing::SaveScreenshot("home_french");

    Restart();
    BootToHome();
    Tap("Wallet/Settings");
    EXPECT_EQ(Testing::TextOf("Language/Choice/Current/Label"), "Français");
    PressEscape();

    StartMission("missions/mission_1/config");
    // Kept in French, so that the text can be seen to change while the mission waits behind the
    // pause.
    const std::string task = Testing::TextOf("Task/Text");
    EXPECT_EQ(Testing::TextOf("Hero/Level/Text"), "Niv.1");
    PressEscape();
    Tap("Language/Choice/Current");
    Testing::SaveScreenshot("pause_languages");
    Tap("Languages/English");
    EXPECT_NE(Testing::TextOf("Task/Text"), task);
    EXPECT_EQ(Testing::TextOf("Hero/Level/Text"), "Lv.1");
    EXPECT_EQ(Testing::TextOf("Buttons/Resume"), "Resume");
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
    // Reached through Boot alone, the mission has no home to go back to yet, so the pause offers
    // no way there.
    EXPECT_FALSE(CanTouch("Buttons/Home"));
    PressEscape();
    EXPECT_EQ(Time::Scale(), 1);

    Restart();
    BootToHome();
    StartMission("missions/mission_1/config");
    PressEscape();
    Testing::SaveScreenshot("pause");
    Tap("Buttons/Home");
    Tap("Buttons/Cancel");
    EXPECT_TRUE(CanTouch("Buttons/Resume"));
    // Cancelling returns to the pause, so time must still stand; the confirmed exit below sets it
    // going again.
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Buttons/Home");
    Tap("Buttons/Confirm");
    WaitForRoom("missions/home/config");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SettingsTest, ALanguageButtonChoosesItsLanguageAndMarksWhetherItIsTheCurrentOne) {
    // An invented language with a single term shows that a switch takes effect without relying on
    // the game's own translations.
    Load(R"(
pirate: {type: TermTable, language: Pirate, terms: {OK: Aye}}
english: {LanguageButton: {language: English, border: ./Border}, children: {Border: {}}}
pirate_button: {LanguageButton: {language: Pirate, border: ./Border}, children: {Border: {}}}
)",
         "terms/test.yaml");
    Get<Velmora::Ticker>("shared/ticker").Validate();
    auto& english = Spawn<LanguageButton>("terms/test/english");
    auto& pirate = Spawn<LanguageButton>("terms/test/pirate_button");
    const auto marked = [](const LanguageButton& button) {
        return button.GetTransform().Find("Border")->GetSceneObject().ActiveSelf();
    };
    Step();
    EXPECT_TRUE(marked(english));
    EXPECT_FALSE(marked(pirate));

    pirate.OnClickLanguage();
    Step();
    EXPECT_EQ(Localization::CurrentLanguage(), "Pirate");
    EXPECT_EQ(Localization::Translate("OK"), "Aye");
    EXPECT_FALSE(marked(english));
    EXPECT_TRUE(marked(pirate));
}

} // namespace
