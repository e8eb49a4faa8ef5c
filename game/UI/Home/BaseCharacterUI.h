#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline UI {

/// Announces that a screen's view of the hero has come or gone.
class BaseCharacterUI : public BaseMono {
public:
    void DoEnable() override { showCharacterUI->Raise(); }
    void DoDisable() override { hideCharacterUI->Raise(); }

private:
    DESCRIBED(BaseCharacterUI);

    Ref<Event> showCharacterUI;
    Ref<Event> hideCharacterUI;
};

} // namespace Quorvane2::inline UI
