#pragma once

#include "engine/Scene/Layer.h"
#include "game/Actor/ActorConfig.h"
#include "game/Parameters/Parameters.h"

namespace Quorvane2::inline Actors {

class PlayerConfig : public ActorConfig {
public:
    LayerMask wallLayer;

    int WallLayer() const { return static_cast<int>(wallLayer.bits); }
};

/// What the profile hands to a hero that is being spawned.
struct PlayerStat {
    Ref<Parameters> parameters;
};

} // namespace Quorvane2::inline Actors
