#pragma once

#include <string>
#include <vector>

#include "framework/Events/RequestEvents.h"
#include "game/Data/CharacterClass.h"
#include "game/GamePlay/Rewards/RewardConfig.h"
#include "game/Items/GemGroups.h"

namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline GamePlay {

class RunData;

using GemWeightDrop = GemTierWeight;

/// Reward lines that go to the profile together, without being dropped.
class RewardData : public BaseSO {
public:
    const std::vector<RewardConfig>& Rewards() const { return rewards; }
    const Ref<Sprite>& Icon() const { return icon; }

    /// Grants every line, whatever room the inventory has, and saves the profile. `source` goes to analytics.
    virtual void Take(const std::string& source, const Delegate<>& onCompleted = {}, bool isSaved = true);

    /// Grants one line, without a file write.
    void Take(const RewardConfig& reward, const std::string& source);

    /// Whether the inventory has room. If not, it tells the player.
    bool CheckIfCanTakeReward() const;
    void ShowInventoryFull() const;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(RewardData);

    void TakeEquipment(const RewardConfig& reward);
    void TakeGem(const RewardConfig& reward, float amount);
    const GemData* GemOf(const RewardConfig& reward) const;

    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<RunData> runData;
    Ref<GemGroupManager> gemGroupManager;
    bool isTakeByClass = false; ///< All classes share one inventory, so this and the class change nothing.
    CharacterClass characterClassInventory = CharacterClass::VezaRozudora;
    Ref<NotificationEvent> ev;
    Ref<Sprite> inventoryFullSprite;
    Ref<Sprite> icon;
    std::vector<RewardConfig> rewards;
    std::vector<GemWeightDrop> customGemWeights; ///< For a line that names no gem.
    int requireSlot = 0;
    bool pushNotiReward = false; ///< A toast for each line of gems.
};

} // namespace Quorvane2::inline GamePlay
