#pragma once

#include <string>
#include <vector>

#include "framework/Core/BaseSO.h"
#include "game/Data/CharacterClass.h"
#include "game/GamePlay/Rewards/RewardConfig.h"
#include "game/Items/ItemTypes.h"

namespace Quorvane2::inline GamePlay {

enum class MissionBuffType { Drop, HP, ATK };

/// A rule of one mission that its drops follow. The asset is shared, and its count starts again with each run.
class MissionBuff : public BaseSO {
public:
    virtual float Value() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual void ResetState() = 0;
    virtual MissionBuffType GetBuffType() const { return type; }

private:
    DESCRIBED(MissionBuff);

    MissionBuffType type = MissionBuffType::Drop;
};

/// Makes one class's equipment of some kinds more likely.
class MissionDropBuff : public MissionBuff {
public:
    float Value() const override { return value; }
    std::string GetDescription() const override;
    void ResetState() override {}
    MissionBuffType GetBuffType() const override { return MissionBuffType::Drop; }

    float value = 0; ///< The fraction that the class's weight gains.
    RewardType rewardType = RewardType::Equipment;
    CharacterClass targetClass = CharacterClass::VezaRozudora;
    std::vector<SlotIndex> equipmentTypes;
    std::string descFormat; ///< A term whose {0} is the gain in percent.
};

/// What the two constraints have in common: they count drops.
class MissionDropCounter : public MissionBuff {
public:
    float Value() const override { return static_cast<float>(_count); }
    std::string GetDescription() const override { return {}; }
    void ResetState() override { _count = 0; }
    void Increase() { ++_count; }

protected:
    MissionDropCounter() = default;

    int _count = 0;
};

/// After `maxCount` items for other classes, equipment drops favour the current one.
class MissionDropClassConstraint : public MissionDropCounter {
public:
    bool Satisfied() const { return _count >= maxCount; }

    int maxCount = 0;
};

/// At most `maxDrop` rewards of a type come from one source in a run.
class MissionDropSourceConstraint : public MissionDropCounter {
public:
    bool Satisfied() const { return _count >= maxDrop; }

    int maxDrop = 0;
    DropSource dropSource = DropSource::Normal;
    RewardType targetType = RewardType::Equipment;
};

} // namespace Quorvane2::inline GamePlay
