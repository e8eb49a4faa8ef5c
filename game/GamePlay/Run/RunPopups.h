#pragma once

#include "framework/Events/PopupEvents.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline GamePlay {

/// The requests for the screens that a run opens: the one place where it knows them.
namespace RunPopups {

ShowPopupData Home();
ShowPopupData Game();
ShowPopupData Controls();
ShowPopupData MapIndicator();
ShowPopupData Lose();
ShowPopupData Victory();
ShowPopupData BountyAppeared();

} // namespace RunPopups
} // namespace Quorvane2::inline GamePlay
