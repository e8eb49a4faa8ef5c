/*
 * Holds the numbers and strings that balance, analytics, ads and notices refer to by name, with no
 * logic of its own. The threat tables are indexed by the threat within a difficulty, which ties
 * their length to the count at the top. The strings are plain `const char*`, so `==` between two
 * of them compares addresses, not text. Renaming a constant changes nothing at run time, while
 * editing its string changes the event, key or term that is used.
 */
#pragma once

#include <array>

#include "game/Namespaces.h"

namespace Quorvane2::inline Utils {

namespace GameConstants {
// The ThreatUtils tables have one entry for each of these, and GameFormula.cpp derives its last
// threat from it, so raising it means extending the tables in both places.
inline constexpr int ThreatPerDifficulty = 7;
inline constexpr int NumberOfDifficulty = 4;
// Seven threats in each of four difficulties: 7 * 4 = 28.
inline constexpr int TrueDifficultyIndicesCount = ThreatPerDifficulty * NumberOfDifficulty;
} // namespace GameConstants

/// By threat.
namespace ThreatUtils {
// Index 0 leaves an enemy unscaled. At index 3 it has 2.1 times the attack and, from the next
// table, 4.1 times the health.
inline constexpr std::array EnemyAtkScale{1.0f, 1.2f, 1.6f, 2.1f, 2.9f, 3.7f, 4.8f};
inline constexpr std::array EnemyHpScale{1.0f, 1.7f, 2.7f, 4.1f, 5.5f, 7.4f, 9.9f};
// These are doubles, unlike the two tables above, and rise by an even 0.1 for each threat.
inline constexpr std::array EnemyEXPScale{1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6};
} // namespace ThreatUtils

/// Analytics events.
namespace EventName {
inline constexpr auto LastTaskProperties = "last_task_properties"; ///< A key of the save.
inline constexpr auto EarnResource = "earn_resource";
inline constexpr auto SpendResource = "spend_resource";
inline constexpr auto TaskEnd = "task_end";
inline constexpr auto TutorialComplete = "tutorial_complete";
inline constexpr auto AdsImpression = "ads_impression";
// The value ends in "complete", unlike the name.
inline constexpr auto AdsCompleted = "ads_complete";
inline constexpr auto AdsRequest = "ads_request";
inline constexpr auto TalentUnlock = "talent_unlock";
inline constexpr auto TalentReset = "talent_reset";
// The same text as `ResourceEvent::Gacha`, but this one names an event and that one a source or
// use of currency.
inline constexpr auto Gacha = "gacha";
inline constexpr auto StartMissionInfo = "player_start_mission_info";
inline constexpr auto RuneAdd = "rune_add";
inline constexpr auto RuneRemove = "rune_remove";
inline constexpr auto RuneMerge = "rune_merge";
inline constexpr auto RuneReforge = "rune_reforge";
inline constexpr auto TradingShopBuy = "trading_shop_buy";
} // namespace EventName

/// Where a currency came from or went.
namespace ResourceEvent {
inline constexpr auto Combat = "combat";
inline constexpr auto Recycle = "recycle";
inline constexpr auto BuyGachaTicket = "buy_gacha_ticket";
inline constexpr auto BuyGachaTicketByBloodGem = "buy_gacha_ticket_by_blood_gem";
// This and the next two say gem in the name and rune in the value.
inline constexpr auto RemoveGem = "remove_rune";
inline constexpr auto SalvageGem = "salvage_rune";
inline constexpr auto ReforgeGem = "reforge_rune";
inline constexpr auto Quest = "quest";
inline constexpr auto DailyReward = "daily_reward";
inline constexpr auto ResetTalentSkill = "reset_talent_skill";
inline constexpr auto Gacha = "gacha";
inline constexpr auto TradingShop = "trading_shop";
inline constexpr auto ForceTutorial = "force_tutorial";
inline constexpr auto MissionFirstClear = "mission_first_clear";
} // namespace ResourceEvent

namespace AdsPlacementName {
inline constexpr auto ReRollShop = "reroll_in_game_shop_equipment";
inline constexpr auto BuySpecialItem = "buy_special_item_in_game_shop";
inline constexpr auto ReviveCharacter = "revive_character";
} // namespace AdsPlacementName

/// Terms of dialogs and notices.
namespace NotificationKey {
inline constexpr auto NoBloodGemTitle = "NoBloodGemTitle";
inline constexpr auto NoBloodGemDesc = "NoBloodGemDesc";
inline constexpr auto FullInventoryTitle = "FullInventoryTitle";
inline constexpr auto FullInventoryDesc = "FullInventoryDesc";
// The value is in mixed case while the key of its description is in capitals, so neither can be
// derived from the other.
inline constexpr auto LOGIN_FAILED = "LoginFailed";
inline constexpr auto LOGIN_FAILED_DESC = "LOGIN_FAILED_DESC";
inline constexpr auto GAME_DATA_SAVED_TO_YOUR_0_ACCOUNT = "GAME_DATA_SAVED_TO_YOUR_0_ACCOUNT";
inline constexpr auto THIS_ACCOUNT_IS_ALREADY = "THIS_ACCOUNT_IS_ALREADY";
inline constexpr auto YES = "YES";
inline constexpr auto CANCEL = "CANCEL";
inline constexpr auto ERROR = "ERROR";
// Long keys such as this one stop in mid-phrase. That is the whole key, and completing it would
// name a different term.
inline constexpr auto FAILED_TO_LOG_IN_WITH_GOOGLE_PLAY_GAMES_CONSIDER =
    "FAILED_TO_LOG_IN_WITH_GOOGLE_PLAY_GAMES_CONSIDER";
inline constexpr auto UPDATE = "UPDATE";
inline constexpr auto ARE_YOU_SURE_YOU_WANT_TO_UNLINK = "ARE_YOU_SURE_YOU_WANT_TO_UNLINK";
inline constexpr auto PLEASE_CHECK_YOUR_NETWORK_SETTINGS_OR_TRY_A_DIFFER =
    "PLEASE_CHECK_YOUR_NETWORK_SETTINGS_OR_TRY_A_DIFFER";
inline constexpr auto THIS_ACCOUNT_ALREADY_HAS_A_CLOUD_SAVE_WOULD_YOU_L =
    "THIS_ACCOUNT_ALREADY_HAS_A_CLOUD_SAVE_WOULD_YOU_L";
inline constexpr auto USE_CLOUD_SAVE = "USE_CLOUD_SAVE";
inline constexpr auto KEEP_LOCAL_DATA = "KEEP_LOCAL_DATA";
inline constexpr auto CONNECTED = "CONNECTED";
inline constexpr auto CONNECT = "CONNECT";
inline constexpr auto RETRY = "RETRY";
inline constexpr auto OK = "OK";
inline constexpr auto ALERT = "ALERT";
inline constexpr auto BACKUP_DATA_WILL_BE_AVAILABLE_IN = "BACKUP_DATA_WILL_BE_AVAILABLE_IN";
inline constexpr auto LAST_MODIFIED = "LAST_MODIFIED";
inline constexpr auto GO_TO_MAIN_MENU = "GO_TO_MAIN_MENU";
} // namespace NotificationKey

} // namespace Quorvane2::inline Utils
