#pragma once

#include "game/GamePlay/Zones/ActivatableBaseGO.h"

namespace Quorvane2::inline GamePlay {

/// Turns something activatable, such as a barrier, on or off when an event names its identity.
class ActivateObject : public BaseMono {
public:
    void DoEnable() override;

    ActivatableBaseGO& TrueTarget() const { return *target; }
    void OnShow(const Ref<Identity>& named);
    void OnHide(const Ref<Identity>& named);

private:
    DESCRIBED(ActivateObject);

    Ref<ActivatableBaseGO> target;
    bool hideOnEnable = true;
};

} // namespace Quorvane2::inline GamePlay
