#pragma once

#include <vector>

#include "engine/Core/Any.h"
#include "engine/Core/Signal.h"
#include "framework/Core/BaseSO.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline GamePlay {

class BaseChestInteractable;
class BaseInteractable;

/// The chests that stand unopened in the level, for the markers on the screen.
class ChestManager : public BaseSO {
public:
    /// Each once. Those of a level that has been left test false until the next room clears the list.
    const std::vector<Ref<BaseChestInteractable>>& ChestList() const { return chests; }

    void Clear() { chests.clear(); }
    void AddChest(BaseChestInteractable& chest);
    void OnChestInteract(BaseInteractable& interactable, const Any& data);

    Signal<> OnChestListChanged;

private:
    std::vector<Ref<BaseChestInteractable>> chests;
};

} // namespace Quorvane2::inline GamePlay
