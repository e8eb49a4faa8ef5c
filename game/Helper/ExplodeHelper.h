#pragma once

#include <functional>
#include <vector>

#include "engine/Scene/Layer.h"
#include "game/Combat/IDamageTaker.h"

/// One-shot scans of a sphere. Each hits a living taker once, however many hit boxes it has in there.
namespace Quorvane2::inline Helpers::ExplodeHelper {

using HitCallback = std::function<void(const Vec3& direction, const Vec3& position, HitType hitType)>;

/// Pushes each taker away from the centre.
void Scan(const Vec3& center, float radius, CombinedDamageData damage, LayerMask layer, const HitCallback& onHit = {});

/// The same for a ring that grows from call to call. Returns those it has now added to `alreadyHit`.
std::vector<IDamageTaker*> ScanShockWave(const Vec3& center, float radius, float innerRadius, CombinedDamageData damage,
                                         LayerMask layer, DamageTakerSet& alreadyHit);

void ScanShockWaveReflect(const Vec3& center, float radius, float trueDamage, LayerMask layer, ActorType sourceType);

/// The living takers that have a hit box in the sphere.
std::vector<IDamageTaker*> FindTakers(const Vec3& center, float radius, LayerMask layer);

} // namespace Quorvane2::inline Helpers::ExplodeHelper
