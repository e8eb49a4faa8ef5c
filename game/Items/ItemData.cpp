/*
 * Describes the base of all items and its consumable kinds. Titles and descriptions are pure
 * virtual in the base, so consumables must define them to be created at all, and do so by
 * throwing; code that shows texts has to keep consumables out.
 */
#include "game/Items/ItemData.h"

#include <stdexcept>

#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"

namespace Quorvane2::inline Items {

ENGINE_TYPE(ItemRecordData, Object) {
    FIELD(acquired);
    type.Saved("Quorvane2.Items.ItemRecordData");
}

ENGINE_TYPE(ItemData, BaseVariable<Ref<ItemRecordData>>) {
    FIELD(type).Named("itemType");
    FIELD(icon);
}

ENGINE_TYPE(ConsumableData, ItemData) {}
ENGINE_TYPE(HealConsumableData, ConsumableData) {}
ENGINE_TYPE(ArrowBundleData, ConsumableData) {}

std::string ConsumableData::GetTitle() const {
    throw std::logic_error("a consumable has no title");
}

std::string ConsumableData::GetDesc() const {
    throw std::logic_error("a consumable has no description");
}

} // namespace Quorvane2::inline Items
