/*
 * Plays the reveal of a draw. Show turns the panel on, hides the close control and starts a
 * routine that brings the cards out one at a time, then shows the control again. Waits and tweens
 * run on unscaled time, so a paused or slowed game does not hold the reveal up.
 */
#include "game/UI/Gacha/GachaResultUI.h"

#include <algorithm>
#include <utility>

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tween.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(EquipmentRewardUI, EquipmentFace) {
    FIELD(level).Required();
    FIELD(glowImage);
}

ENGINE_TYPE(GachaResultUI, BaseMono) {
    FIELD(equipmentRewardUIs);
    FIELD(hideBtn).Required();
    FIELD(resultFeedback).Required();
    METHOD(Hide);
}

void EquipmentRewardUI::Setup(const EquipmentData& item, EquipmentRank rank, int lv) {
    Paint(item, rank, glowImage);
    level->SetText(std::to_string(lv));
}

void GachaResultUI::Show(EquipmentList items) {
    GetSceneObject().SetActive(true);
    hideBtn->SetActive(false); // First, as an empty draw shows it again at once.
    StartRoutine(ShowResult(std::move(items)));
}

Routine GachaResultUI::ShowResult(EquipmentList items) {
    for (const auto& card : equipmentRewardUIs) card->GetSceneObject().SetActive(false);
    // Bounded by both lists: with 12 items and 10 cards, the last two items get no card.
    for (std::size_t index = 0; index < std::min(items.size(), equipmentRewardUIs.size()); ++index) {
        EquipmentRewardUI& card = *equipmentRewardUIs[index];
        card.GetSceneObject().SetActive(true);
        card.Setup(*items[index]);
        card.GetTransform().SetLocalScale(Vec3{1});
        // Two yoyo loops of 0.1 s take the card to 1.3 and back to 1, which fits into the 0.25 s
        // before the next card.
        Tweens::Scale(card.GetTransform(), Vec3{1.3f}, 0.1f)
            .SetEase(Ease::Linear)
            .SetLoops(2, LoopType::Yoyo)
            .SetUnscaled();
        resultFeedback->Play();
        co_await WaitRealSeconds(0.25f);
    }
    hideBtn->SetActive(true);
}

} // namespace Quorvane2::inline UI
