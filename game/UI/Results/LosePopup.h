#pragma once

#include "framework/Events/Events.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Namespaces.h"

namespace Engine {
class Label;
}
namespace Velmora::inline Advertising {
class AdsButton;
}
namespace Quorvane2::inline GamePlay {
class RunData;
}
namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline UI {

/// Asks a fallen hero's player to spend a life, watch an advert once the lives are gone, or go home.
class LosePopup : public BasePopup {
public:
    void Revive();
    void OnAdWatched();
    void BackHome();

protected:
    void BeforeShow(const Any& data) override;

private:
    DESCRIBED(LosePopup);

    Ref<Label> textLives;
    Ref<Label> textAdWatches;
    Ref<PlayerVariable> playerVariable;
    Ref<RunData> runData;
    Ref<BooleanEvent> reviveDecisionEvent; ///< True to revive, false to give up.
    Ref<AdsButton> reviveAdsBtn;
    Ref<SceneObject> reviveNormalBtn;
    Ref<SceneObject> infinity;
    Ref<SceneObject> homeBtn;
};

} // namespace Quorvane2::inline UI
