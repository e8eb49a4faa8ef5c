#pragma once

#include "engine/Animation/NameId.h"
#include "game/Namespaces.h"

/// What code knows of a fighter's animator controller. A skill's states are named by the skill.
namespace Quorvane2::inline Animators::ActorAnims {

inline constexpr auto Locomotion = "locomotion";
inline constexpr auto Appear = "appear";
inline constexpr auto HitReact = "hit_react";
inline constexpr auto KnockDown = "knock_down";
inline constexpr auto Rise = "rise";
inline constexpr auto Break = "break";
inline constexpr auto Die = "die";

/// The hero flinches on this layer, over whatever else it is doing.
inline constexpr int HeroReactionLayer = 1;

// The parameters of the walk blend and of the hit reaction's.
inline constexpr int Vertical = NameId("Vertical");
inline constexpr int Horizontal = NameId("Horizontal");
inline constexpr int HitVertical = NameId("Hit_Vertical");
inline constexpr int HitHorizontal = NameId("Hit_Horizontal");

} // namespace Quorvane2::inline Animators::ActorAnims
