#pragma once

#include "framework/Namespaces.h"

/// The game's areas. They are inline, so a class is named by its area once, where it is declared.
namespace Quorvane2 {
using namespace Velmora;

inline namespace Actors {}
inline namespace Animators {}
inline namespace Collections {}
inline namespace Combat {}
inline namespace CutScenes {}
inline namespace Data {}
inline namespace Environments {}
inline namespace Events {}
inline namespace GamePlay {}
inline namespace Grass {}
inline namespace Helpers {}
inline namespace Inputs {}
inline namespace Items {}
inline namespace Managers {}
inline namespace ParameterSystem {}
inline namespace Skills {}
inline namespace SubActions {}
inline namespace SubCombat {}
inline namespace Tutorials {}
inline namespace UI {}
inline namespace Utils {}
inline namespace Variables {}
} // namespace Quorvane2
