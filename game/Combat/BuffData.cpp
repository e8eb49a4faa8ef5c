/*
 * Describes a buff's type and fields to the reflection system and creates new buff objects from
 * existing ones.
 */
#include "game/Combat/BuffData.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Combat {

ENGINE_ENUM(BuffData::BuffType, None);

ENGINE_TYPE(BuffData) {
    FIELD(type);
    FIELD(attackId);
    FIELD(damageModify);
}

Ref<BuffData> BuffData::CreateCopy() const {
    Ref<BuffData> copy = New<BuffData>();
    copy->type = type;
    copy->damageModify = damageModify;
    return copy;
}

} // namespace Quorvane2::inline Combat
