#include "game/Items/GemData.h"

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

std::string GemData::GetTitle() const {
    return Localization::Translate(title);
}

} // namespace Quorvane2::inline Items
