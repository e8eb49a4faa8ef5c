/*
 * Makes the collider of an actor's body part a trigger that can be switched on and off; the
 * switches reach it through GetCollider, which keeps what it finds in _collider.
 */
#include "game/Actor/BodyPart.h"

#include "engine/Physics/Collider.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"

namespace Quorvane2::inline Actors {

ENGINE_ENUM(BodyPartType, Body, Head, Leg, Arm);

ENGINE_TYPE(BodyPart, BaseMono) {
    FIELD(bodyPartType);
}

ENGINE_TYPE(AllyHitBox, BodyPart) {}
ENGINE_TYPE(HeadPivot, BaseMono) {}
ENGINE_TYPE(LockPivot, BaseMono) {}

void BodyPart::Initialize() {
    BaseMono::Initialize();
    TurnOnHitBox();
    GetCollider().SetIsTrigger(true);
}

void BodyPart::Validate(Validation& check) const {
    if (!GetComponent<Collider>()) check.Fail("", "a body part needs a collider on its object");
}

Collider& BodyPart::GetCollider() const {
    // This const method can fill the cache because _collider is mutable.
    BehaviourExtension::GetAndCacheComponent(GetSceneObject(), _collider);
    return *_collider;
}

void BodyPart::TurnOffHitBox() {
    GetCollider().SetEnabled(false);
}

void BodyPart::TurnOnHitBox() {
    GetCollider().SetEnabled(true);
}

// The pools initialise it after its actor, which has just switched it off.
void AllyHitBox::Initialize() {
    // The base leaves the collider enabled, so switching it off has to come second.
    BodyPart::Initialize();
    TurnOffHitBox();
}

} // namespace Quorvane2::inline Actors
