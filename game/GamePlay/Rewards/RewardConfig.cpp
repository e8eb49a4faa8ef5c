/*
 * Implements a reward line's amounts, copying and pictures, and registers its fields and enums for
 * content; a second value above 0 turns a fixed amount into a range.
 */
#include "game/GamePlay/Rewards/RewardConfig.h"

#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "framework/Core/Identity.h"
#include "framework/Utils/CryptoRandom.h"

namespace Quorvane2::inline GamePlay {

ENGINE_ENUM(RewardType, Equipment, Soul, Apple, StrengthPotion, ArrowBundle, Consumable, Gem, PremiumCurrency, EXP,
            LionCrest, GachaTicket);
ENGINE_ENUM(DropSource, Normal, Chest, Boss, Elite, Bounty);

ENGINE_TYPE(RewardConfig) {
    FIELD(type);
    FIELD(value);
    FIELD(value2);
    FIELD(value3);
    FIELD(chance).Within(0, 1);
    FIELD(weight);
    FIELD(icon);
    FIELD(notificationIcon);
    FIELD(data);
    FIELD(dropIdentity);
    FIELD(isBountyDrop);
}

RewardConfig::RewardConfig(RewardType type, float value, float chance, int weight, Ref<Asset> data,
                           Ref<Object> customData)
    : type(type),
      value(value),
      chance(chance),
      weight(weight),
      data(std::move(data)),
      customData(std::move(customData)) {}

// With 10 and 20 the result lies between them; with 10 and 0 it is 10. Code that needs one amount
// twice must keep the first result.
float RewardConfig::Value() const {
    return value2 > 0 ? CryptoRandom::Range(value, value2) : value;
}

bool RewardConfig::IsShownAsRandom() const {
    return !data && ((type == RewardType::Equipment && value2 > 0) || type == RewardType::Gem);
}

RewardConfig RewardConfig::PlainCopy() const {
    // A field added to the struct is lost here unless it is copied too.
    RewardConfig copy(type, value, chance, weight, data);
    copy.value2 = value2;
    copy.value3 = value3;
    return copy;
}

void RewardConfig::SetMultValue(float mult) {
    // Both ends scale, so 10 to 20 times 5 is 50 to 100, while a value2 of 0 stays 0 and the
    // amount stays fixed.
    value *= mult;
    value2 *= mult;
}

void RewardConfig::SetIcon(Ref<Sprite> newIcon, Ref<Sprite> newNotificationIcon) {
    icon = std::move(newIcon);
    notificationIcon = std::move(newNotificationIcon);
}

} // namespace Quorvane2::inline GamePlay
