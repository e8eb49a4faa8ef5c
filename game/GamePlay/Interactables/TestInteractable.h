#pragma once

#include "game/GamePlay/Interactables/BaseInteractable.h"

namespace Quorvane2::inline GamePlay {

/// For trying out a level: it only logs that it was used.
class TestInteractable : public BaseInteractable {
public:
    void Interact() override;
    Any InteractData() override { return Ref(this); }
};

} // namespace Quorvane2::inline GamePlay
