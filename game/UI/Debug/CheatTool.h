#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"
#include "game/UI/TalentSkill/ChooseTalentEvent.h"

namespace Quorvane2::inline Data {
class CharacterClassManager;
class PlayPersistentDataSO;
} // namespace Quorvane2::inline Data
namespace Quorvane2::inline GamePlay {
class MissionConfigData;
class RunData;
} // namespace Quorvane2::inline GamePlay

namespace Quorvane2::inline UI {

/// A tester's panel of shortcuts. In play its panel is gone as soon as the tool initialises, so that nothing on it
/// can be pressed; its handlers stay for a build that keeps the panel.
class CheatTool : public BaseMono {
public:
    void Initialize() override;

    void Toggle() {}
    void OnClickTestRoom() {}
    void OnClickGetTestEquipment() {}

    void OnClickAddEnchantment();
    void OnClickAddSoulFragment();
    void OnClickAddPremiumCurrency();
    void OnClickAddRuneFragment();
    void OnClickAddTicketGacha();
    void OnClickAddExpTest();
    void OnClickAddAllGemTest();
    void OnClickShowHideUI(bool isActive);
    void CheatArrow();
    void QuitRoom();
    void ChangeClass(int index);
    void UnlockAllTalent();
    void OnChoseTalentSkill(const ChooseTalentEventData& data);
    void OnUnlockCurrentTalent();
    void ResetCurrentTalent();

    // Where the pointer is, by quarter of the screen.
    static bool TapTopLeft();
    static bool TapTopRight();
    static bool TapBotLeft();
    static bool TapBotRight();

    bool HasPanel() const { return container.Get() != nullptr; }

private:
    DESCRIBED(CheatTool);

    Ref<SceneObject> container;
    Ref<MissionConfigData> testRoomConfigData;
    Ref<PlayPersistentDataSO> playPersistentDataSO;
    Ref<RunData> runData;
    Ref<CharacterClassManager> characterClassManager;
    Ref<BooleanEvent> showHideCutscene;

    int tapCount = 0;
    float lastTimeTap = 0;
    Ref<ClassSkillTalent> _classSkillTalent;
};

} // namespace Quorvane2::inline UI
