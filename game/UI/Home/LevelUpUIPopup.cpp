/*
 * Starts a timer once the popup has been shown, and closes it after `showDuration`; a duration of
 * 0 closes it almost at once.
 */
#include "game/UI/Home/LevelUpUIPopup.h"

#include "engine/Effects/ParticleSystem.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(LevelUpUIPopup, BasePopup) {
    FIELD(showDuration).AtLeast(0);
    FIELD(particle);
}

void LevelUpUIPopup::AfterShown() {
    BasePopup::AfterShown();
    StartRoutine(IEClose());
}

Routine LevelUpUIPopup::IEClose() {
    co_await WaitRealSeconds(showDuration);
    Close();
}

} // namespace Quorvane2::inline UI
