/*
 * Describes a gem's content fields, translates its title and checks that some family lists it. The
 * icon and description come from its passive instead, which is why that field is required.
 */
#include "game/Items/GemData.h"

#include "engine/Content/Validation.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Localization.h"

namespace Quorvane2::inline Items {

ENGINE_TYPE(GemData, ItemData) {
    FIELD(gemPassive).Required();
    FIELD(tier);
    FIELD(pickupTemplate);
    FIELD(title).Term();
}

void GemData::Validate(Validation& check) const {
    ItemData::Validate(check);
    // The bag and the drops know a gem only through its family.
    if (Id().empty() || ContentName().empty()) return;
    // Counterpart of GemGroupManager::Validate, which includes each listed gem under the same
    // "gem" key and content name.
    check.Join("gem", ContentName(), "",
               {.unused = "it never drops or reforges, and one in the bag is lost from the save",
                .lists = "the gemsData of its family in gemGroups"});
}

std::string GemData::GetTitle() const {
    return Localization::Translate(title);
}

} // namespace Quorvane2::inline Items
