/*
 * Keeps the list of unopened chests current and signals every addition and opening. AddChest hooks
 * OnChestInteract to the chest, so opening it takes it off the list without a call from outside.
 */
#include "game/GamePlay/Chests/ChestManager.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "game/GamePlay/Chests/ChestInteractables.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(ChestManager, BaseSO) {
    METHOD(Clear);
}

void ChestManager::AddChest(BaseChestInteractable& chest) {
    if (std::find(chests.begin(), chests.end(), &chest) == chests.end()) chests.push_back(chest);
    chest.OnInteract.Add(this, &ChestManager::OnChestInteract);
    OnChestListChanged.Invoke();
}

void ChestManager::OnChestInteract(BaseInteractable& interactable, const Any& /*data*/) {
    std::erase_if(chests, [&](const auto& chest) { return chest.Get() == &interactable; });
    interactable.OnInteract.Remove(this, &ChestManager::OnChestInteract);
    // Raised after the removal, so listeners that read ChestList no longer find the opened chest.
    OnChestListChanged.Invoke();
}

} // namespace Quorvane2::inline GamePlay
