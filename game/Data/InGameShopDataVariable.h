#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Events/RequestEvents.h"
#include "game/Data/Gacha.h"
#include "game/Data/SavedItems.h"

namespace Quorvane2::inline Items {
class EquipmentRarityUIData;
}

namespace Quorvane2::inline Data {

struct InGameShopData : Object {
    std::int64_t lastDayReset = 0;
    std::vector<Ref<SecuredEquipmentSavableData>> items; ///< May have empty places.
    Ref<SecuredEquipmentSavableData> specialOffers;
    double specialOfferEnd = 0; ///< In seconds of the trusted clock.
    int lastTotalGear = 0;      ///< How many items today's stock has been given so far.
    int totalRestockCount = 0;

    /// A shop that has never been opened.
    Ref<InGameShopData> CreateCopy() const { return New<InGameShopData>(); }
};

/// One class's trading shop: a daily stock that grows with the missions completed, and one special item.
/// It charges nothing: the screen does.
class InGameShopDataVariable : public BaseVariable<Ref<InGameShopData>> {
public:
    Ref<InGameShopData> CreateCopyInitializeValue() const override { return New<InGameShopData>(); }
    void Save(bool write) override;

    /// For when the shop opens: stocks it afresh on another day, and otherwise reloads it and tops it up.
    void CheckDailyReset();

    /// Replaces all but the special item, if a restock is left.
    void ReRollItems();
    bool RestockAvailable() const { return Value()->totalRestockCount < maxTimeRestock; }

    /// "2/3".
    std::string RemainRestock() const;

    void BuyItem(ItemData* itemData);
    void BuySpecial();

    /// May have empty places.
    const EquipmentList& Items() const { return items; }
    EquipmentData* SpecialItem() const { return specialItem.Get(); }

    void LoadItems();
    void StoreItems() const;
    EquipmentList RandomNormalItem(int totalGear) const;
    Ref<EquipmentData> RandomSpecialItem() const;

    /// After a purchase or a restock.
    Signal<> OnShopChangeEvent;

private:
    DESCRIBED(InGameShopDataVariable);

    int GearTotal() const;
    const EquipmentData* RandomTemplate() const;
    int RandomLevel() const;
    void NotifyBought(const EquipmentData& item) const;

    Ref<PlayPersistentDataSO> playPersistentDataSO;
    Ref<CharacterClassConfig> characterClassConfig;
    double timeToExpiredSpecialOffers = 1800;
    int maxLevelBonus = 3;
    int maxTimeRestock = 3;
    std::vector<WeightEquipmentRank> weightEquipmentRanks;
    Ref<NotificationEvent> notificationEvent;
    Ref<EquipmentRarityUIData> equipmentRarityUIData;

    EquipmentList items;
    Ref<EquipmentData> specialItem;
};

} // namespace Quorvane2::inline Data
