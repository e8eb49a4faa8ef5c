#pragma once

#include <string>

#include "framework/Variables/BaseVariable.h"
#include "game/Items/ItemTypes.h"

namespace Engine {
class Sprite;
}

namespace Quorvane2::inline Items {

/// What the save keeps about one template.
struct ItemRecordData : Object {
    int acquired = 0; ///< Copies received so far.
};

/// An item's template, or a copy of one that the player owns.
class ItemData : public BaseVariable<Ref<ItemRecordData>> {
public:
    Ref<ItemRecordData> CreateCopyInitializeValue() const override { return New<ItemRecordData>(); }

    virtual const Ref<Sprite>& Icon() const { return icon; }
    virtual std::string GetTitle() const = 0;
    virtual std::string GetDesc() const = 0;

    ItemType Type() const { return type; }
    std::string GetTypeDesc() const { return type == ItemType::Artifacts ? "Artifacts" : ""; }

protected:
    ItemType type = ItemType::None;

private:
    DESCRIBED(ItemData);

    Ref<Sprite> icon;
};

/// Consumables exist as pickups only, so these have no texts: asking for one throws.
class ConsumableData : public ItemData {
public:
    std::string GetTitle() const override;
    std::string GetDesc() const override;
};

class HealConsumableData : public ConsumableData {};
class ArrowBundleData : public ConsumableData {};

} // namespace Quorvane2::inline Items
