/*
 * Shows reward lines as a picture with an amount, or as a badge when the item is random. SetReward
 * stores the line and picks one of the two looks, and ShowAll spreads a list of lines over a fixed
 * set of displays. Displays are reused, so each look switches the other's parts off.
 */
#include "game/UI/Widgets/RewardItemDisplay.h"

#include <string>

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "engine/Text/Format.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(RewardItemDisplay, BaseMono) {
    FIELD(textCount).Required();
    FIELD(iconImage);
    FIELD(countDisplay);
    FIELD(iconsByType);
    FIELD(randomRuneIcon);
    FIELD(randomIcon);
}

void RewardItemDisplay::SetReward(const RewardConfig& reward) {
    rewardConfig = reward;
    if (reward.IsShownAsRandom()) {
        // Apart from gems, value2 is the index into iconsByType, and at() throws std::out_of_range
        // if the list has no such entry.
        return ShowRandom(reward.type == RewardType::Gem ? randomRuneIcon : iconsByType.at(ToInt(reward.value2)));
    }

    // Takes away the badge that an earlier random reward may have left.
    if (randomIcon) randomIcon->SetActive(false);
    // An item's line is one item: its `value` is the rank and its `value2` the level, and neither is an amount.
    const bool counted = reward.type == RewardType::EXP ? reward.value > 0 : reward.type != RewardType::Equipment;
    if (countDisplay) countDisplay->SetActive(counted);
    // An EXP line with a value of 0 is not counted, so its text is emptied.
    textCount->SetText(counted ? Format("{0}", reward.Value()) : "");
    if (iconImage) iconImage->SetSprite(reward.icon.Get());
}

void RewardItemDisplay::ShowRandom(const Ref<Sprite>& picture) {
    if (iconImage) iconImage->SetSprite(picture.Get());
    if (randomIcon) randomIcon->SetActive(true);
    if (countDisplay) countDisplay->SetActive(false);
}

void RewardItemDisplay::ShowAll(std::span<const Ref<RewardItemDisplay>> displays, std::span<const RewardConfig> lines) {
    for (std::size_t index = 0; index < displays.size(); ++index) {
        // With three displays and two lines, the third display is hidden and keeps its old reward.
        displays[index]->GetSceneObject().SetActive(index < lines.size());
        if (index < lines.size()) displays[index]->SetReward(lines[index]);
    }
}

void RewardItemDisplay::SetValue(int value) {
    textCount->SetText(std::to_string(value));
}

} // namespace Quorvane2::inline UI
