#pragma once

#include "engine/Math/Vectors.h"
#include "framework/Collections/BaseCollection.h"
#include "game/Namespaces.h"

namespace Quorvane2 {
inline namespace Actors {
class AIKrakenFoot;
class IAIEnemy;
} // namespace Actors
inline namespace GamePlay {
class PickupItem;
}
inline namespace Items {
class GemData;
}
inline namespace Skills {
class Missile;
}
} // namespace Quorvane2

// The lists of what is in play. Those of enemies, missiles and pickups are described beside the class of their items.
namespace Quorvane2::inline Collections {

/// The ground that a damage area covers while it lasts.
class CircleObstacle : public Object {
public:
    Vec3 center;
    float radius = 0;
};

class AICollection : public BaseCollection<Ref<IAIEnemy>> {};
class CircleObstacleCollection : public BaseCollection<Ref<CircleObstacle>> {};
class GemCollection : public BaseCollection<Ref<GemData>> {};
class KrakenFootCollection : public BaseCollection<Ref<AIKrakenFoot>> {};
class MissileCollection : public BaseCollection<Ref<Missile>> {};
class PickupCollection : public BaseCollection<Ref<PickupItem>> {};

} // namespace Quorvane2::inline Collections
