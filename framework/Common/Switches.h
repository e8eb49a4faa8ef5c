#pragma once

#include "framework/Core/BaseMono.h"

// Small components that act when their object is switched on or off.
namespace Velmora::inline Common {

/// Goes back to the pools some time after it is enabled.
class DelayDespawn : public BaseMono {
public:
    void DoEnable() override;

private:
    DESCRIBED(DelayDespawn);

    float delay = 0; ///< Seconds of game time.
};

/// Switches its object off before anything on it is enabled.
class DisableOnPlay : public BaseMono {
private:
    void OnCreate() override { GetSceneObject().SetActive(false); }
};

/// Starts the particles below it afresh, a frame after it is enabled and so from where it has been put by then.
class ParticleReset : public BaseMono {
public:
    void DoEnable() override;
    void DoDisable() override { ClearAndStop(); }

private:
    void ClearAndStop();
    Routine IEPlayNextFrame();
};

/// Keeps a pooled object's trail from stretching to where it is next used.
class TrailRendererReset : public BaseMono {
public:
    void DoDisable() override;
};

class ActiveUIEffectOnEnable : public BaseMono {
public:
    void DoEnable() override;
};

} // namespace Velmora::inline Common
