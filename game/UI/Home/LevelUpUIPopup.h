#pragma once

#include "framework/UI/Popups/BasePopup.h"
#include "game/Namespaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Quorvane2::inline UI {

/// Cheers a level gained at home, and closes by itself.
class LevelUpUIPopup : public BasePopup {
protected:
    void AfterShown() override;

private:
    DESCRIBED(LevelUpUIPopup);

    Routine IEClose();

    float showDuration = 0;       ///< Real seconds.
    Ref<ParticleSystem> particle; ///< Plays by itself.
};

} // namespace Quorvane2::inline UI
