#pragma once

#include <string>

#include "game/Skills/ArtifactValue.h"
#include "game/Skills/QuickActionSkill.h"

namespace Quorvane2::inline Skills {

/// The skill of an artifact, whose item gives it its power, its rank and its base stat.
class ArtifactSkill : public QuickActionSkill {
protected:
    ArtifactSkill() = default;

    /// The base stat, grown by `scale` with each level after the first.
    float Value(float scale) const { return ArtifactValue(BaseStat(), scale, Power()); }

    /// The owner, if it is alive and of that class.
    template <class T>
    T* LivingOwner() const {
        return actor && actor->Alive() ? actor.As<T>() : nullptr;
    }
};

} // namespace Quorvane2::inline Skills
