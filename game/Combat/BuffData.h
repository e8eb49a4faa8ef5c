#pragma once

#include "engine/Core/Ref.h"
#include "game/Combat/DamageConfig.h"

namespace Quorvane2::inline Combat {

/// A buff that an actor holds, and knows by its identity.
class BuffData : public Object {
public:
    enum class BuffType { None };

    BuffType type = BuffType::None;
    int attackId = 0;
    DamageConfigModify damageModify;

    /// Leaves out `attackId`.
    Ref<BuffData> CreateCopy() const;

    /// Asked for every attack of the holder. No kind of buff changes one.
    DamageConfig ModifyDamageConfig(DamageConfig damageConfig) const { return damageConfig; }
};

} // namespace Quorvane2::inline Combat
