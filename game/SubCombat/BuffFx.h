#pragma once

#include <vector>

#include "framework/Core/BaseSO.h"
#include "game/Namespaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Quorvane2::inline SubCombat {

/// Names a kind of visible buff by its identity.
class BuffType : public BaseSO {};

/// The effects that an actor shows while it has a passive buff.
struct BuffFx {
    Ref<BuffType> type;
    std::vector<Ref<ParticleSystem>> buffFxs;

    void Play() const;
    void Stop() const;
    void ResetFx() const { Stop(); }
};

} // namespace Quorvane2::inline SubCombat
