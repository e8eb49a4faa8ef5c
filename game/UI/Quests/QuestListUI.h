#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class Label;
class Material;
class RectTransform;
} // namespace Engine
namespace Velmora::inline UI {
class RippleButton;
}
namespace Quorvane2::inline GamePlay {
class BaseQuest;
class QuestManager;
} // namespace Quorvane2::inline GamePlay

namespace Quorvane2::inline UI {

class QuestItem;

/// What one tab of the quests screen shows.
class QuestListUI : public BaseMono {
public:
    virtual void LoadUI() = 0;
    void HideAllItems();

protected:
    std::vector<Ref<QuestItem>> questItemDisplays;
    Ref<RectTransform> itemContainer;

private:
    DESCRIBED(QuestListUI);
};

/// Today's quests, then the one of completing them all, with a button that claims everything and the time left.
class DailyQuestListUI : public QuestListUI {
public:
    void LoadUI() override;
    void ClaimAll();
    void RefreshCommonQuests(BaseQuest& claimed);

    void DoEnable() override;
    void DoDisable() override;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(DailyQuestListUI);

    /// Today's quests that the rows have room for, and the one of completing them all in the last.
    std::vector<Ref<BaseQuest>> QuestsThatFit() const;

    void UpdateClaimButton();
    void Unregister();
    Routine IEUpdateTime();

    Ref<QuestManager> dailyQuestManager;
    Ref<Material> greyScaleMat;
    Ref<RippleButton> claimBtn;
    Ref<Label> textTime;

    std::vector<Ref<BaseQuest>> displayQuests;
    RoutineHandle timeRoutine;
};

} // namespace Quorvane2::inline UI
