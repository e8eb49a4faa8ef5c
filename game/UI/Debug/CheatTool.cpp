/*
 * Handlers for a tester's shortcuts: they give currency, unlock classes and talents, or leave a
 * run, and static checks tell which quarter of the screen the pointer is in. Initialize removes
 * the panel, but the handlers remain registered and act directly on the shared profile objects.
 * The talent shortcuts take two steps: a choice is remembered first, and unlock or reset then
 * applies to it.
 */
#include "game/UI/Debug/CheatTool.h"

#include "engine/Input/Input.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/Scene.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/CharacterClassManager.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Data/Talents.h"
#include "game/GamePlay/Missions/MissionConfigData.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Run/RunMonitor.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(CheatTool, BaseMono) {
    FIELD(container);
    FIELD(testRoomConfigData);
    FIELD(playPersistentDataSO).Default("profile/player");
    FIELD(runData).Default("profile/run");
    FIELD(characterClassManager).Default("profile/classes");
    FIELD(showHideCutscene);
    METHOD(Toggle);
    METHOD(OnClickTestRoom);
    METHOD(OnClickGetTestEquipment);
    METHOD(OnClickAddEnchantment);
    METHOD(OnClickAddSoulFragment);
    METHOD(OnClickAddPremiumCurrency);
    METHOD(OnClickAddRuneFragment);
    METHOD(OnClickAddTicketGacha);
    METHOD(OnClickAddExpTest);
    METHOD(OnClickAddAllGemTest);
    METHOD(OnClickShowHideUI);
    METHOD(CheatArrow);
    METHOD(QuitRoom);
    METHOD(ChangeClass);
    METHOD(UnlockAllTalent);
    METHOD(OnChoseTalentSkill);
    METHOD(OnUnlockCurrentTalent);
    METHOD(ResetCurrentTalent);
}

namespace {

// Given as the source with each currency gift below.
constexpr std::string_view CheatSource = "cheat";
constexpr int CurrencyGift = 100;
constexpr int TicketGift = 10;
constexpr float ArrowGift = 2;

// The centre of the screen, where the four quarters meet: 1920 by 1080 gives (960, 540). It is
// worked out on each call, so it follows a change of screen size.
Vec2 Half() {
    return Vec2(Screen::Size()) * 0.5f;
}

} // namespace

void CheatTool::Initialize() {
    BaseMono::Initialize();
    if (container) {
        container->SetActive(false);
        container->Destroy();
    }
    // Dropping the reference is what makes HasPanel answer false from here on.
    container = nullptr;
    tapCount = 0;
}

void CheatTool::OnClickAddEnchantment() {
    playPersistentDataSO->AddEnchantpointTest();
}

void CheatTool::OnClickAddSoulFragment() {
    playPersistentDataSO->AddFragmentTest();
}

void CheatTool::OnClickAddPremiumCurrency() {
    playPersistentDataSO->AddCurrency(CurrencyType::PremiumCurrency, CurrencyGift, std::string(CheatSource), true);
}

void CheatTool::OnClickAddRuneFragment() {
    playPersistentDataSO->AddCurrency(CurrencyType::RuneFragment, CurrencyGift, std::string(CheatSource), true);
}

void CheatTool::OnClickAddTicketGacha() {
    playPersistentDataSO->AddCurrency(CurrencyType::GachaTicket, TicketGift, std::string(CheatSource), true);
}

void CheatTool::OnClickAddExpTest() {
    playPersistentDataSO->TestIncreaseEXP();
}

void CheatTool::OnClickAddAllGemTest() {
    playPersistentDataSO->GetAllGem();
}

void CheatTool::OnClickShowHideUI(bool isActive) {
    if (showHideCutscene) showHideCutscene->Raise(isActive);
}

void CheatTool::CheatArrow() {
    runData->ChangeValueArrowBundle(ArrowGift);
}

void CheatTool::QuitRoom() {
    // The monitor is looked up at each press, and without one in the scene nothing happens.
    if (RunMonitor* monitor = FindObjectOfType<RunMonitor>()) monitor->OnExit();
}

void CheatTool::ChangeClass(int index) {
    // All classes are unlocked, not just the chosen one, so the switch below lands on an unlocked
    // class whichever is picked.
    for (const Ref<CharacterClassConfig>& config : characterClassManager->CharacterClassConfigs())
        config->UnlockClass();
    // The index has to be the number of a CharacterClass value, since the cast does not check it.
    characterClassManager->ChangeClass(static_cast<CharacterClass>(index));
}

void CheatTool::UnlockAllTalent() {
    // Goes through each class, its skill groups and their talents. The classes themselves are not
    // unlocked here.
    for (const Ref<CharacterClassConfig>& config : characterClassManager->CharacterClassConfigs()) {
        for (const Ref<ClassSkillGroup>& group : config->SkillGroupManager().ClassSkillGroups()) {
            for (const Ref<ClassSkillTalent>& talent : group->ClassSkillTalents()) talent->Unlock();
        }
    }
}

void CheatTool::OnChoseTalentSkill(const ChooseTalentEventData& data) {
    // An event without a talent keeps the earlier choice, so unlock and reset still apply to that
    // one.
    if (data.talent) _classSkillTalent = data.talent;
}

void CheatTool::OnUnlockCurrentTalent() {
    if (_classSkillTalent) _classSkillTalent->Unlock();
}

void CheatTool::ResetCurrentTalent() {
    // Does nothing before a talent has been chosen. The choice is kept, so the same talent can be
    // unlocked again afterwards.
    if (_classSkillTalent) _classSkillTalent->ResetTalent();
}

// The top half is where y is greater: on a 1920 by 1080 screen, (100, 900) is top left. The
// comparisons are strict in all four checks, so a pointer exactly on a centre line is in no
// quarter.
bool CheatTool::TapTopLeft() {
    const Vec2 at = Input::PointerPosition();
    return at.x < Half().x && at.y > Half().y;
}

bool CheatTool::TapTopRight() {
    const Vec2 at = Input::PointerPosition();
    return at.x > Half().x && at.y > Half().y;
}

bool CheatTool::TapBotLeft() {
    const Vec2 at = Input::PointerPosition();
    return at.x < Half().x && at.y < Half().y;
}

// On a 1920 by 1080 screen, (1500, 200) passes this check and fails the other three.
bool CheatTool::TapBotRight() {
    const Vec2 at = Input::PointerPosition();
    return at.x > Half().x && at.y < Half().y;
}

} // namespace Quorvane2::inline UI
