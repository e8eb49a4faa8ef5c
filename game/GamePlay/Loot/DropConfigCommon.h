#pragma once

#include <string>
#include <vector>

#include "framework/Events/RequestEvents.h"
#include "game/Data/CharacterClass.h"
#include "game/GamePlay/Rewards/IDropExecutor.h"
#include "game/Variables/RunVariables.h"

namespace Quorvane2 {
inline namespace Data {
class PlayPersistentDataSO;
}
inline namespace Items {
class EquipmentData;
class EquipmentManager;
class EquipmentRarityUIData;
class GemData;
class GemGroupManager;
enum class SlotIndex;
} // namespace Items
inline namespace Tutorials {
class TutorialFeature;
}
} // namespace Quorvane2

namespace Quorvane2::inline GamePlay {

class MissionConfigManager;
class PickupItem;
class RunData;

/// Turns reward lines into pickups in the current room, under the rules of the run's mission.
class DropConfigCommon : public BaseSO, public IDropExecutor {
public:
    /// Lines of a type that has no pickup, such as experience, are passed over.
    void Drop(const std::vector<RewardConfig>& rewards, const Vec3& pos, int count, DropSource dropSource) override;
    void SetOverrideRadius(float radius) override { _overrideRadius = radius; }

    /// The point at `index`, or the nearest that exists, and moves `index` on; `defaultPos` when there are none.
    static Vec3 GetDropPosition(const std::vector<Vec3>& dropPositions, int& index, const Vec3& defaultPos);

private:
    DESCRIBED(DropConfigCommon);

    using Pickups = std::vector<Ref<PickupItem>>;

    /// One call of `Drop` while it works through its lines.
    struct Scattering {
        Vec3 from;
        std::vector<Vec3> points;
        int count = 1;
        DropSource source = DropSource::Normal;
        int index = 0;

        Vec3 NextPoint() { return GetDropPosition(points, index, from); }
    };

    Pickups DropLine(const RewardConfig& line, Scattering& drop);
    Pickups DropEquipment(const RewardConfig& line, Scattering& drop);
    Pickups DropGem(const RewardConfig& line, float amount, Scattering& drop);
    Pickups DropSouls(float amount, Scattering& drop);
    Pickups Spawn(const Ref<PickupItem>& pickupTemplate, float offset, float amount, int count, Scattering& drop);
    Pickups WithToast(Pickups pickups, const std::string& title, int amount, const Ref<Sprite>& icon) const;

    /// Empty when the catalogue has nothing for the line.
    Ref<EquipmentData> MakeEquipment(const RewardConfig& line) const;
    EquipmentData* PickTemplate(SlotIndex slot) const;
    std::vector<int> ClassWeights(SlotIndex slot) const;
    CharacterClass HeroClass() const;

    /// Counts the drop against the mission's limits; false when one of them withholds it.
    bool PassesSourceLimits(RewardType type, DropSource source) const;
    void CountIfForOtherClass(const EquipmentData& item) const;

    Ref<RunData> runData;
    Ref<PlayPersistentDataSO> playSO;
    Ref<EquipmentManager> equipmentManager;
    Ref<EquipmentRarityUIData> equipmentRarityUIData;
    Ref<RoomVariable> room;
    Ref<PickupItem> equipmentTemplate;
    Ref<PickupItem> soulTemplate;
    Ref<PickupItem> appleTemplate;
    Ref<PickupItem> strengthPotionTemplate;
    Ref<PickupItem> arrowBundleTemplate;
    Ref<PickupItem> premiumCurrencyTemplate;
    Ref<PickupItem> gemTemplate; ///< For a gem that has no look of its own.
    Ref<NotificationEvent> notificationEvent;
    Ref<GemGroupManager> gemGroupManager;
    Ref<MissionConfigManager> missionConfigManager;
    Ref<TutorialFeature> tutFeature;
    Ref<Sprite> iconSoul;
    Ref<Sprite> iconBloodGem;
    Ref<Sprite> iconArrowBundle;
    int soulDropMax = 0; ///< The most pickups that one line of souls is split into.

    float _overrideRadius = -1;
};

} // namespace Quorvane2::inline GamePlay
