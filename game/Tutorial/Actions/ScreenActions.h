#pragma once

#include <vector>

#include "game/Data/PlayPersistentDataSO.h"
#include "game/Items/ItemData.h"
#include "game/Tutorial/Actions/InstantActions.h"
#include "game/UI/Blockers/ForceShowTarget.h"

// The actions that complete as they begin and that point at something on a screen.
namespace Quorvane2::inline Tutorials {

/// Brings an item to the front of the inventory or the gem bag, whichever holds `itemUI`.
class TutorialForceShowInventoryItemAction : public InstantTutorialAction {
    DESCRIBED(TutorialForceShowInventoryItemAction);
    void Apply() override;

    Ref<Identity> itemUI;
    Ref<ItemData> itemData;
    Ref<ForceShowTargetEvent> showForceShowTargetEvent;
    Ref<PlayPersistentDataSO> playPersistentDataSO;
    EquipmentRank targetEquipmentRank = EquipmentRank::Common;
    GemTier targetGemTier = GemTier::Tier1;
};

/// Blocks the screen but for some controls, or without `isShow` lifts that again.
class TutorialForceShowTargetAction : public InstantTutorialAction {
public:
    void Validate(Validation& check) const override;

private:
    DESCRIBED(TutorialForceShowTargetAction);
    void Apply() override;

    bool isShow = false;
    std::vector<Ref<Identity>> targetIdentities;
    Ref<ForceShowTargetEvent> forceShowTargetEvent;
    Ref<Event> clearShowTargetEvent;
};

} // namespace Quorvane2::inline Tutorials
