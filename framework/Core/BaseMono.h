#pragma once

#include "engine/Scene/Behaviour.h"
#include "framework/Core/Entity.h"

namespace Velmora::inline Core {

class Identity;

/// Base of every scene behaviour. It is bound, listening and ticking exactly while it is enabled, and gets
/// `Initialize` either from whoever makes it (the pools, a launcher) or, with `initOnStart`, when it starts.
class BaseMono : public Behaviour, public Entity {
public:
    /// An override calls these, so that the identity stays bound.
    void BindVariable() override { BindIdentity(); }
    void UnbindVariable() override { UnbindIdentity(); }

    /// Publishes this behaviour through its identity, unless another got there first.
    void BindIdentity();
    void UnbindIdentity();

    /// It is not published until it is bound.
    const Ref<Identity>& GetIdentity() const { return identity; }
    void SetIdentity(const Ref<Identity>& value);

protected:
    explicit BaseMono(FrameCalls wanted = {}) : Behaviour(wanted) {}

    /// With `cleanUpOnDestroy`, runs the disable steps a second time and then `CleanUp`.
    virtual void OnDestroyed();

    void OnEnable() override { RunEnableSteps(); }
    void Start() override;
    void OnDisable() override { RunDisableSteps(); }
    void OnDestroy() override { OnDestroyed(); }

    Ref<Identity> identity;
    bool initOnStart = false;
    bool cleanUpOnDestroy = false;

private:
    DESCRIBED(BaseMono);
};

} // namespace Velmora::inline Core
