#pragma once

#include "engine/Physics/Contacts.h"
#include "framework/Core/BaseMono.h"

namespace Velmora::inline Common {

/// Lets code subscribe to what enters and stays in its trigger volume.
class TriggerEnter : public BaseMono, public ITriggerListener {
public:
    Signal<Collider&> onTriggerEnter;
    Signal<Collider&> onTriggerStay;

private:
    void OnTriggerEnter(Collider& other) override { onTriggerEnter.Invoke(other); }
    void OnTriggerStay(Collider& other) override { onTriggerStay.Invoke(other); }
};

/// The same for every kind of contact.
class Trigger : public TriggerEnter, public ICollisionListener {
public:
    Signal<Collider&> onTriggerExit;
    Signal<const Collision&> onCollisionEnter;
    Signal<const Collision&> onCollisionStay;
    Signal<const Collision&> onCollisionExit;

private:
    void OnTriggerExit(Collider& other) override { onTriggerExit.Invoke(other); }
    void OnCollisionEnter(const Collision& contact) override { onCollisionEnter.Invoke(contact); }
    void OnCollisionStay(const Collision& contact) override { onCollisionStay.Invoke(contact); }
    void OnCollisionExit(const Collision& contact) override { onCollisionExit.Invoke(contact); }
};

} // namespace Velmora::inline Common
