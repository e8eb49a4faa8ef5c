#pragma once

#include <map>
#include <string>

#include "engine/Core/Ref.h"
#include "engine/Math/Vectors.h"
#include "engine/Scene/Layer.h"

// Once a frame, two colliders that touch are reported to the listeners of each, if the layer matrix lets them meet.
// A collider's listeners are the components of its own object and of its `Rigidbody`'s, as of when it was enabled.
// A pair also ends, with its exit call, when either collider is switched off.
namespace Engine {

class Collider;

/// For a component that wants to hear of pairs in which at least one collider is a trigger.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    virtual ~ITriggerListener() = default;
};

/// A contact between two solid colliders.
struct Collision {
    Ref<Collider> collider; ///< The other one.
    Vec3 point;
    Vec3 normal; ///< Away from the other one.
};

/// For a component that wants to hear of pairs in which neither collider is a trigger.
class ICollisionListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    virtual ~ICollisionListener() = default;
};

/// Which layers meet which, kept in the entry "settings/contacts". Each pair holds both ways; no other pair meets.
class LayerMatrix : public Asset {
public:
    std::map<std::string, LayerMask> meets;

    void Validate(Validation& check) const override;
};

} // namespace Engine
