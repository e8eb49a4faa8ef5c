#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class Collider;
}

namespace Quorvane2::inline Actors {

enum class BodyPartType { Body, Head, Leg, Arm };

/// A hit box of an actor's model: the collider on its object, which attacks scan for.
class BodyPart : public BaseMono {
public:
    void Initialize() override;
    void Validate(Validation& check) const override;

    Collider& GetCollider() const;

    /// Takes a layer, not a mask.
    void SetLayer(int hitBoxLayer) { GetSceneObject().SetLayer(hitBoxLayer); }
    void TurnOffHitBox();
    void TurnOnHitBox();

private:
    DESCRIBED(BodyPart);

    BodyPartType bodyPartType = BodyPartType::Body;
    mutable Ref<Collider> _collider;
};

/// A hit box on the other team's layer, through which friends can hit the actor. It starts switched off.
class AllyHitBox : public BodyPart {
public:
    void Initialize() override;
};

/// Marks the top of a model's head.
class HeadPivot : public BaseMono {};

/// Marks the point of a model at which shots and texts aim.
class LockPivot : public BaseMono {};

} // namespace Quorvane2::inline Actors
