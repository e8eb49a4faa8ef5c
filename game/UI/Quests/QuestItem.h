/*
 * Gives a quest row its cycle: SetUpInfo stores a quest and listens to it, a claim calls Refresh,
 * and Refresh runs the virtual SetUpInfo again. Derived rows supply the look through SetState and
 * can react to a claim press through RaiseClickEvent.
 */
#pragma once

#include <vector>

#include "engine/Math/Color.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/BaseEvent.h"
#include "game/GamePlay/Quests/BaseQuest.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
} // namespace Engine
namespace Velmora::inline Feedbacks {
class Feedback;
}

namespace Quorvane2::inline UI {

class RewardItemDisplay;

/// A row that shows one quest, and shows it afresh when its reward is claimed.
class QuestItem : public BaseMono {
public:
    // An override calls this version first, since it stores the quest that GetQuestState reads.
    virtual void SetUpInfo(BaseQuest& shown);
    void Refresh();
    void OnClickClaim();
    QuestState GetQuestState() const { return quest ? quest->GetQuestState() : QuestState::NotCompleted; }

    // The quest is kept and only the listener goes, so a later Refresh can listen to it again.
    void DoDisable() override { Unregister(); }

protected:
    virtual void SetState(QuestState state) = 0;
    virtual void RaiseClickEvent() {}

private:
    DESCRIBED(QuestItem);

    // The argument can be ignored because the row listens only to the quest it shows.
    void OnClaimed(BaseQuest& /*claimed*/) { Refresh(); }
    void Unregister();

    Ref<PlayPersistentDataSO> dataSO;
    Ref<Feedback> claimFeedback;
    Ref<BaseQuest> quest;
};

class CommonQuestItem : public QuestItem {
public:
    void SetUpInfo(BaseQuest& shown) override;
    void Validate(Validation& check) const override;

protected:
    void SetState(QuestState state) override;
    void RaiseClickEvent() override;

private:
    DESCRIBED(CommonQuestItem);

    void ShowRewards(const BaseQuest& shown);

    Ref<Label> textTitle;
    Ref<Label> textDesc;
    Ref<SceneObject> checkMark;
    Ref<Image> bg;
    Ref<SceneObject> claimBtn;
    Ref<CanvasGroup> canvasGroup;
    Ref<Sprite> normalBGSprite;
    Ref<Sprite> completeBGSprite;
    Color colorTextTitleNormal;
    Color colorTextDescNormal;
    Color colorTextTitleComplete;
    Color colorTextDescComplete;
    std::vector<Ref<RewardItemDisplay>> rewardItems; ///< The last is for the experience.
    Ref<Event> claimEvent;
};

} // namespace Quorvane2::inline UI
