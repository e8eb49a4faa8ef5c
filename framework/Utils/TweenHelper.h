#pragma once

#include <vector>

#include "engine/Tween/Tween.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Utils {

/// Routines that end once tweens are over: completed, killed or never started.
namespace TweenHelper {

Routine WaitForTween(std::vector<Tween> tweens);
Routine WaitForTween(Tween tween);
Routine WaitForCompleted(Tween tween);

} // namespace TweenHelper
} // namespace Velmora::inline Utils
