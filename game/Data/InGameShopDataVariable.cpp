/*
 * Runs the shop's stock: normal items, one special item and a limited number of restocks.
 * CheckDailyReset either deals a new day's stock or reloads today's and tops it up, ReRollItems
 * replaces the normal items, and the buy methods hand an item to the profile. The live items and
 * specialItem are separate from their savable forms in Value(); LoadItems and StoreItems convert
 * between the two. CheckDailyReset has to come first, as it fills the live side.
 */
#include "game/Data/InGameShopDataVariable.h"

#include "engine/Reflection/Describe.h"
#include "framework/Times/TimeUtils.h"
#include "framework/Utils/CryptoRandom.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Items/EquipmentRarityUIData.h"
#include "game/Utils/GameFormula.h"

namespace Quorvane2::inline Data {

ENGINE_TYPE(InGameShopData, Object) {
    FIELD(lastDayReset).Named("LastDayReset");
    FIELD(items);
    FIELD(specialOffers);
    FIELD(specialOfferEnd);
    FIELD(lastTotalGear);
    FIELD(totalRestockCount);
    type.Saved("Quorvane2.Data.InGameShopData");
}

ENGINE_TYPE(InGameShopDataVariable, BaseVariable<Ref<InGameShopData>>) {
    FIELD(playPersistentDataSO).Default("profile/player");
    FIELD(characterClassConfig).Required();
    FIELD(timeToExpiredSpecialOffers);
    FIELD(maxLevelBonus);
    FIELD(maxTimeRestock).AtLeast(0);
    FIELD(weightEquipmentRanks);
    FIELD(notificationEvent).Required();
    FIELD(equipmentRarityUIData).Required();
}

void InGameShopDataVariable::Save(bool write) {
    // The savable forms are rebuilt first, or the base would save stale stock. A Save before
    // CheckDailyReset would put whatever the live items hold over the saved ones.
    StoreItems();
    BaseVariable::Save(write);
}

void InGameShopDataVariable::CheckDailyReset() {
    InGameShopData& shop = *Value();
    const int total = GearTotal();
    if (shop.lastDayReset == TimeUtils::CurrentDays()) {
        LoadItems();
        // lastTotalGear counts gear dealt, not gear left, so bought items are not replaced on the
        // same day. The list grows only when the total does: 4 dealt and a total of 6 adds 2. A
        // negative saved count is taken as 0.
        if (shop.lastTotalGear >= total) return;
        std::ranges::copy(RandomNormalItem(total - std::max(shop.lastTotalGear, 0)), std::back_inserter(items));
    } else {
        shop.lastDayReset = TimeUtils::CurrentDays();
        shop.specialOfferEnd = TimeUtils::CurrentSeconds() + timeToExpiredSpecialOffers;
        shop.totalRestockCount = 0;
        items = RandomNormalItem(total);
        specialItem = RandomSpecialItem();
    }
    shop.lastTotalGear = total;
    Save(true);
}

void InGameShopDataVariable::ReRollItems() {
    if (!RestockAvailable()) return;
    InGameShopData& shop = *Value();
    ++shop.totalRestockCount;
    shop.lastTotalGear = GearTotal();
    // The special item and its end time stay as they are.
    items = RandomNormalItem(shop.lastTotalGear);
    OnShopChangeEvent.Invoke();
    Save(true);
}

std::string InGameShopDataVariable::RemainRestock() const {
    // With 3 allowed and 1 used this reads 2/3. The subtraction is done in 64 bits so that an odd
    // saved count cannot overflow it.
    return fmt::format("{}/{}", std::int64_t{maxTimeRestock} - Value()->totalRestockCount, maxTimeRestock);
}

void InGameShopDataVariable::BuyItem(ItemData* itemData) {
    if (auto* item = dynamic_cast<EquipmentData*>(itemData)) {
        // Handed over before the erase, which may drop the shop's own reference, because
        // NotifyBought still reads the item afterwards.
        playPersistentDataSO->ReceiveNewEquipments({item}, false);
        std::erase(items, item);
        NotifyBought(*item);
        OnShopChangeEvent.Invoke();
    }
    Save(true);
}

void InGameShopDataVariable::BuySpecial() {
    if (!specialItem) return;
    NotifyBought(*specialItem);
    playPersistentDataSO->ReceiveNewEquipments({specialItem}, false);
    // Cleared so that a second call finds nothing to sell.
    specialItem = nullptr;
    OnShopChangeEvent.Invoke();
    Save(true);
}

void InGameShopDataVariable::LoadItems() {
    const ItemsManager& converter = playPersistentDataSO->GetItemsManager();
    items = converter.LoadAll<EquipmentData>(Value()->items, false);
    specialItem = converter.ItemSavableToItemData(Value()->specialOffers.Get(), false).As<EquipmentData>();
}

void InGameShopDataVariable::StoreItems() const {
    Value()->items = ItemsManager::StoreAll<SecuredEquipmentSavableData>(items);
    Value()->specialOffers = ItemsManager::ItemDataToItemSavable(specialItem.Get()).As<SecuredEquipmentSavableData>();
}

EquipmentList InGameShopDataVariable::RandomNormalItem(int totalGear) const {
    // Made at full length up front: a slot with no template stays null, so the length still
    // matches the total dealt.
    EquipmentList stock(std::max(totalGear, 0));
    for (Ref<EquipmentData>& item : stock) {
        const EquipmentData* source = RandomTemplate();
        if (!source) continue;
        const EquipmentRank rank = DrawRank(weightEquipmentRanks);
        item = playPersistentDataSO->GetEquipmentManager().GenerateNewEquipmentData(*source, rank, RandomLevel());
    }
    return stock;
}

Ref<EquipmentData> InGameShopDataVariable::RandomSpecialItem() const {
    constexpr int Enchantments = 3;
    const EquipmentData* source = RandomTemplate();
    if (!source) return nullptr;
    return playPersistentDataSO->GetEquipmentManager().GenerateNewEquipmentData(*source, EquipmentRank::Rare,
                                                                                RandomLevel(), true, Enchantments);
}

int InGameShopDataVariable::GearTotal() const {
    return ShopUtils::GetGearTotal(playPersistentDataSO->Value()->totalCompletedMission);
}

const EquipmentData* InGameShopDataVariable::RandomTemplate() const {
    const CharacterClass heroClass = characterClassConfig->GetCharacterClass();
    return playPersistentDataSO->GetEquipmentManager().RandomEquipmentByClass(heroClass, true);
}

int InGameShopDataVariable::RandomLevel() const {
    const int heroLevel = characterClassConfig->Level();
    // At hero level 10 with a bonus of 2, levels 10 to 12 can come up, as the + 1 includes the
    // top.
    return CryptoRandom::Range(heroLevel, heroLevel + maxLevelBonus + 1);
}

void InGameShopDataVariable::NotifyBought(const EquipmentData& item) const {
    // A rank without a rarity row still notifies, just with no background.
    const EquipmentRarityData* rarity = equipmentRarityUIData->GetEquipmentDataByRank(item.Rank());
    notificationEvent->Raise(
        New<NotificationData>(item.GetTitle(), "x1", rarity ? rarity->background : nullptr, item.Icon()));
}

} // namespace Quorvane2::inline Data
