#pragma once

#include <span>
#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/GamePlay/Rewards/RewardConfig.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Quorvane2::inline UI {

/// One line of a reward: its picture and amount, or a badge where the item is left to chance.
class RewardItemDisplay : public BaseMono {
public:
    /// A range is drawn anew each time.
    void SetReward(const RewardConfig& reward);

    /// Shows as many of the lines as there are displays, and hides the displays that are left over.
    static void ShowAll(std::span<const Ref<RewardItemDisplay>> displays, std::span<const RewardConfig> lines);

    /// Writes only the amount.
    void SetValue(int value);

    const RewardConfig& Reward() const { return rewardConfig; }

private:
    DESCRIBED(RewardItemDisplay);

    void ShowRandom(const Ref<Sprite>& picture);

    Ref<Label> textCount;
    Ref<Image> iconImage;
    Ref<SceneObject> countDisplay;
    std::vector<Ref<Sprite>> iconsByType; ///< For random equipment, by the line's `value2`.
    Ref<Sprite> randomRuneIcon;
    Ref<SceneObject> randomIcon;

    RewardConfig rewardConfig;
};

} // namespace Quorvane2::inline UI
