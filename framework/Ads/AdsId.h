/*
 * Holds the advert placement names as compile-time string views; a `std::string` parameter such as
 * the one of `AdsButton::Set` needs an explicit conversion from them.
 */
#pragma once

#include <string_view>

#include "framework/Namespaces.h"

/// The framework's placement ids. "{0}" is for `Format`.
namespace Velmora::inline Advertising::AdsId {

inline constexpr std::string_view CHEST_IAP_SHOP = "chest_iap_shop";
inline constexpr std::string_view CHIP_IAP_SHOP = "chip_iap_shop";
inline constexpr std::string_view MATERIAL_IAP_SHOP = "material_iap_shop";
inline constexpr std::string_view STAMINA_IAP_SHOP = "stamina_iap_shop";
inline constexpr std::string_view INVENTORY_SLOT = "inventory_slot";
// Has to be filled before use: with 3 it becomes "checkpoint_save_3".
inline constexpr std::string_view CHECKPOINT_SAVE = "checkpoint_save_{0}";
inline constexpr std::string_view RESPAWN = "respawn";
inline constexpr std::string_view ENTRANCE_OFFER = "entrance_offer_{0}";
inline constexpr std::string_view JUNGLE_SHOP = "jungle_shop_{0}";
inline constexpr std::string_view GAME_SHOP = "game_shop_{0}";
// Complete as it stands, with no slot. Filling `GAME_SHOP` with "fast_travel_reroll" would give
// the same text, so that value must not be used there.
inline constexpr std::string_view GAME_SHOP_FAST_TRAVEL_REROLL = "game_shop_fast_travel_reroll";
inline constexpr std::string_view FAST_TRAVEL = "fast_travel";
inline constexpr std::string_view FORTUNE_WHEEL = "fortune_wheel";
inline constexpr std::string_view FORTUNE_WHEEL_REFRESH = "fortune_wheel_refresh";
inline constexpr std::string_view EVENT = "event";

} // namespace Velmora::inline Advertising::AdsId
