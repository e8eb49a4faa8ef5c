#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "game/Actor/IActor.h"
#include "game/Skills/HurtBox/HurtBox.h"

namespace Engine {
class AnimationClip;
}

/// Spawns an attack's hurt boxes and turns what they find into hits. A hit may kill the attacker and so despawn the
/// boxes: the lists are taken by value, and a box that has gone is passed over.
namespace Quorvane2::inline Helpers::HurtBoxHelper {

using HitCallback = std::function<void(const Vec3& position, const Vec3& direction, HitType, IDamageTaker&)>;

/// Spawns each template under the owner, and fills `groups` and `hurtBoxes` anew.
void SetupHurtBoxes(Pools& pools, IActor& owner, const HurtBoxGroups& templates, HurtBoxGroups& groups,
                    HurtBoxes& hurtBoxes);
void DespawnHurtBoxes(Pools& pools, HurtBoxGroups& groups);

/// For every frame of a swing: runs the boxes whose windows the clip has touched since `lastFrame`. Nothing happens
/// unless the owner is in the state `animation` and done fading.
void ExecuteFrameBaseHurtBox(IActor& owner, LayerMask layerMask, std::string_view animation, const AnimationClip& clip,
                             HurtBoxes hurtBoxes, CombinedDamageData damage, bool clear, float& currentFrame,
                             float extraFrames, float& lastFrame, const HitCallback& onHit = {});

/// Hits what the box finds, as an attack from `position` along `direction`.
void ExecuteHurtBox(const Vec3& position, const Vec3& direction, LayerMask layerMask, HurtBox& hurtBox,
                    const CombinedDamageData& damage, const HitCallback& onHit = {},
                    const IDamageTaker* excluded = nullptr);

/// The same for several boxes, whatever their windows.
void ExecuteManualHurtBox(const Vec3& position, const Vec3& direction, LayerMask layerMask, CombinedDamageData damage,
                          bool clear, HurtBoxes hurtBoxes, const HitCallback& onHit = {},
                          const IDamageTaker* excluded = nullptr);
bool ExecuteManualHurtBoxCheck(LayerMask layerMask, const HurtBoxes& hurtBoxes);

/// The living takers in a sphere that are not in `alreadyHit`, to which all that it meets are added.
std::vector<HitScanData> Scan(const Vec3& center, float radius, std::span<Collider*> buffer, DamageTakerSet& alreadyHit,
                              LayerMask layerMask);
bool ScanCheck(const Vec3& center, float radius, std::span<Collider*> buffer, LayerMask layerMask);

/// Turn an attack's masks from the first team's use to the second's.
void SwitchDamageLayer(LayerMask& layerMask);
void SwitchHitBoxLayer(LayerMask& layerMask);

} // namespace Quorvane2::inline Helpers::HurtBoxHelper
