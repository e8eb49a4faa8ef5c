#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline GamePlay {

/// Shows or hides an object when an event names its identity. Having none, it answers an event that names none.
class SetActiveObject : public BaseMono {
public:
    void DoEnable() override;

    SceneObject& TrueTarget() const { return target ? *target : GetSceneObject(); }
    void OnShow(const Ref<Identity>& named);
    void OnHide(const Ref<Identity>& named);
    void ToggleTarget(bool state) { TrueTarget().SetActive(state); }

private:
    DESCRIBED(SetActiveObject);

    Ref<SceneObject> target; ///< Left out, its own object, which hides again whenever it is shown if `hideOnEnable`.
    bool hideOnEnable = true;
};

} // namespace Quorvane2::inline GamePlay
