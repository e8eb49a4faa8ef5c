/*
 * Grants reward lines straight to the player's data. Taking the whole list grants line after line,
 * then saves once and calls back; the single-line overload picks the destination by type and
 * leaves saving to its caller. Room in the inventory is a separate question that granting does not
 * ask, so a caller that cares must check it beforehand.
 */
#include "game/GamePlay/Rewards/RewardData.h"

#include <fmt/format.h>

#include "engine/Math/Scalars.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"
#include "framework/DebugUtils/Nestrel.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Items/EquipmentManager.h"
#include "game/Items/GemCombineData.h"
#include "game/Utils/GameConstants.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(RewardData, BaseSO) {
    FIELD(playPersistentData).Default("profile/player");
    FIELD(runData).Default("profile/run");
    FIELD(gemGroupManager).Default("items/gems");
    FIELD(isTakeByClass);
    FIELD(characterClassInventory);
    FIELD(ev).Default("events/notification");
    FIELD(inventoryFullSprite);
    FIELD(icon);
    FIELD(rewards);
    FIELD(customGemWeights);
    FIELD(requireSlot);
    FIELD(pushNotiReward);
}

void RewardData::Take(const std::string& source, const Delegate<>& onCompleted, bool isSaved) {
    for (const RewardConfig& reward : rewards) Take(reward, source);
    playPersistentData->Save(isSaved);
    onCompleted();
}

void RewardData::Take(const RewardConfig& reward, const std::string& source) {
    // Drawn once here, because each call of Value may give another number; the gem path gets this
    // same amount for both the grant and the toast.
    const float amount = reward.Value();
    const auto credit = [&](CurrencyType currency) {
        playPersistentData->AddCurrency(currency, RoundToInt(amount), source, false);
    };
    switch (reward.type) {
    case RewardType::Equipment: return TakeEquipment(reward);
    case RewardType::Soul: return credit(CurrencyType::SoulFragment);
    case RewardType::ArrowBundle: return runData->ChangeValueArrowBundle(amount);
    case RewardType::Gem: return TakeGem(reward, amount);
    case RewardType::PremiumCurrency: return credit(CurrencyType::PremiumCurrency);
    case RewardType::EXP: return playPersistentData->IncreaseAllUnlockedCharactersEXP(reward.value);
    case RewardType::LionCrest: return playPersistentData->GetGemCombineData().AddLionCrest(RoundToInt(amount));
    case RewardType::GachaTicket: return credit(CurrencyType::GachaTicket);
    // These types grant nothing here, and the profile is left as it was.
    case RewardType::Apple:
    case RewardType::StrengthPotion:
    case RewardType::Consumable: return;
    }
}

bool RewardData::CheckIfCanTakeReward() const {
    // A requireSlot of 0 means that no room is needed, and the inventory is not asked.
    if (requireSlot == 0 || !playPersistentData->CheckInventoryFull(requireSlot)) return true;
    ShowInventoryFull();
    return false;
}

void RewardData::ShowInventoryFull() const {
    if (!ev) return;
    ev->Raise(
        New<NotificationData>(Localization::Translate(NotificationKey::FullInventoryTitle), "", nullptr, nullptr));
}

void RewardData::Validate(Validation& check) const {
    BaseSO::Validate(check);
    // The screens that offer a reward show each line by its own picture, unless it is an item left to chance.
    for (std::size_t line = 0; line < rewards.size(); ++line) {
        if (rewards[line].icon || rewards[line].IsShownAsRandom()) continue;
        check.Fail(fmt::format("rewards/{}", line), "this line needs an `icon`, the picture that shows it");
    }
    for (const RewardConfig& reward : rewards) {
        // Uses the same cast as GemOf, so a line whose data is another kind of asset also counts
        // as naming no gem.
        if (reward.type != RewardType::Gem || reward.data.As<GemData>()) continue;
        check.Require(HasWeight(customGemWeights), "customGemWeights", "are needed for a line that names no gem");
    }
}

void RewardData::TakeEquipment(const RewardConfig& reward) {
    const auto* equipment = reward.data.As<EquipmentData>();
    // Without an EquipmentData template the line grants nothing.
    if (!equipment) return;
    // Reads the fields rather than Value, since for equipment they are rank and level: 2 and 5
    // mean rank 2 at level 5, where Value would draw between 2 and 5.
    const Ref<EquipmentData> item = playPersistentData->GetEquipmentManager().GenerateNewEquipmentData(
        *equipment, static_cast<EquipmentRank>(RoundToInt(reward.value)), RoundToInt(reward.value2));
    playPersistentData->ReceiveNewEquipments({item}, false);
}

void RewardData::TakeGem(const RewardConfig& reward, float amount) {
    const GemData* gem = GemOf(reward);
    if (!gem) return Nestrel::LogErrorFormat("[Reward] {0} has no gem to give", ContentName());
    playPersistentData->ReceiveNewGem(gem->Id(), RoundToInt(amount), false);
    // The gem has been handed over by this point; only the toast is skipped.
    if (!pushNotiReward || !ev) return;
    ev->Raise(New<NotificationData>(gem->GetTitle(), Format("x{0}", amount == 0 ? 1 : amount), nullptr, gem->Icon()));
}

const GemData* RewardData::GemOf(const RewardConfig& reward) const {
    if (const auto* gem = reward.data.As<GemData>()) return gem;
    // A gem named by the line wins over the weights. Otherwise a tier is drawn first and then a
    // gem of that tier; a null result makes TakeGem log an error and grant nothing.
    const GemWeightDrop* row = DrawRow(customGemWeights, &GemWeightDrop::weight);
    return row ? gemGroupManager->GetRandomGemOfTier(row->tier) : nullptr;
}

} // namespace Quorvane2::inline GamePlay
