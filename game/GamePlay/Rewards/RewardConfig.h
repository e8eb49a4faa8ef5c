#pragma once

#include "engine/Content/Asset.h"
#include "game/Namespaces.h"

namespace Engine {
class Sprite;
}
namespace Velmora::inline Core {
class Identity;
}

namespace Quorvane2::inline GamePlay {

enum class RewardType {
    Equipment,
    Soul,
    Apple,
    StrengthPotion,
    ArrowBundle,
    Consumable, ///< Stands for an apple or a potion until a loot table has been rolled.
    Gem,
    PremiumCurrency,
    EXP,
    LionCrest,
    GachaTicket
};

/// What caused a drop.
enum class DropSource { Normal, Chest, Boss, Elite, Bounty };

/// One line of a reward or of a loot table.
struct RewardConfig {
    RewardConfig() = default;
    RewardConfig(RewardType type, float value, float chance = 1, int weight = 1, Ref<Asset> data = {},
                 Ref<Object> customData = {});

    /// The amount. Where it is a range, every call draws anew.
    float Value() const;

    /// Whether it is shown by a badge for an item left to chance, rather than by its own `icon`.
    bool IsShownAsRandom() const;

    /// A copy without the pictures, the identity, the bounty flag and the custom data.
    RewardConfig PlainCopy() const;

    void SetMultValue(float mult);
    void SetIcon(Ref<Sprite> newIcon, Ref<Sprite> newNotificationIcon);

    RewardType type = RewardType::Equipment;
    float value = 0;   ///< The amount; for equipment the rank, for a drop of any gem the tier.
    float value2 = 0;  ///< The top of a range; for equipment the level, or without `data` the slot.
    float value3 = -1; ///< When above 0, the number of enchantments.
    float chance = 1;
    int weight = 1;
    Ref<Sprite> icon;
    Ref<Sprite> notificationIcon;
    Ref<Asset> data;            ///< The template of the equipment or gem; none for a random one.
    Ref<Identity> dropIdentity; ///< Given to its pickups.
    bool isBountyDrop = false;  ///< From this line on, a roll ignores the caller's bonus.
    Ref<Object> customData;     ///< An item that is generated or chosen already. Never set by content.
};

} // namespace Quorvane2::inline GamePlay
