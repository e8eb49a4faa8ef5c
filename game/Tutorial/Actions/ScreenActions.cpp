/*
 * Directs the player to things on screen: one step has an open screen sort an item, the other
 * raises an event that shows or clears targets. Both complete at once, whether or not anything
 * changed.
 */
#include "game/Tutorial/Actions/ScreenActions.h"

#include "engine/Reflection/Describe.h"
#include "framework/DebugUtils/Nestrel.h"
#include "game/Items/EquipmentData.h"
#include "game/Items/GemData.h"
#include "game/UI/Gem/GemBagUI.h"
#include "game/UI/Inventory/InventoryUI.h"

namespace Quorvane2::inline Tutorials {

ENGINE_TYPE(TutorialForceShowInventoryItemAction, InstantTutorialAction) {
    FIELD(itemUI).Required();
    FIELD(itemData).Required();
    FIELD(showForceShowTargetEvent);
    FIELD(playPersistentDataSO);
    FIELD(targetEquipmentRank);
    FIELD(targetGemTier);
}

void TutorialForceShowInventoryItemAction::Apply() {
    // Screen and item must agree: a gem for the bag, equipment for the inventory. Any other
    // pairing sorts nothing.
    if (auto* bag = itemUI->Value().As<GemBagUI>(); bag && itemData.As<GemData>()) {
        bag->SortTutorial(itemData->Id(), targetGemTier);
    } else if (auto* inventory = itemUI->Value().As<InventoryUI>(); inventory && itemData.As<EquipmentData>()) {
        inventory->SortTutorial(itemData->Id(), targetEquipmentRank);
    }
}

ENGINE_TYPE(TutorialForceShowTargetAction, InstantTutorialAction) {
    FIELD(isShow);
    FIELD(targetIdentities);
    FIELD(forceShowTargetEvent);
    FIELD(clearShowTargetEvent);
}

void TutorialForceShowTargetAction::Validate(Validation& check) const {
    // Each rule binds in one mode only: a step that clears may leave the targets empty, and one
    // that shows needs no clearing event.
    check.Require(!isShow || !targetIdentities.empty(), "targetIdentities", "needs something to show");
    check.Require(!isShow || forceShowTargetEvent, "forceShowTargetEvent", "is needed to show");
    check.Require(isShow || clearShowTargetEvent, "clearShowTargetEvent", "is needed to clear");
}

void TutorialForceShowTargetAction::Apply() {
    if (!isShow) return clearShowTargetEvent->Raise();
    // Taking the front needs a filled list, which Validate demands of a step that shows.
    Nestrel::Log("Showing " + targetIdentities.front()->ToString());
    forceShowTargetEvent->Raise({.identities = targetIdentities});
}

} // namespace Quorvane2::inline Tutorials
