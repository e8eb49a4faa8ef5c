#pragma once

#include "engine/Math/Vectors.h"
#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine
namespace Quorvane2::inline GamePlay {
class MissionConfigData;
}

namespace Quorvane2::inline UI {

/// One of a mission's seven threats on the info panel. Its object also has a `RippleButton`.
class ThreatSelectButton : public BaseMono {
public:
    struct State {
        bool unlocked = true; ///< A hidden threat counts as unlocked.
        bool completed = false;
    };

    void SetSelected(bool state);

    /// Shows the threat open, locked or not at all. `forceUnlock` opens it unless it is one that never opens.
    State CheckState(const MissionConfigData& missionConfig, int threat, int diff, bool forceUnlock);

private:
    DESCRIBED(ThreatSelectButton);

    Ref<Image> targetImg;
    Ref<Image> targetIconImage;
    Ref<Image> lockImage;
    Ref<Sprite> selected;
    Ref<Sprite> notSelected;
    Ref<Image> completed;
    Ref<Sprite> iconNotSelected;
    Ref<Sprite> iconSelected;

    // Of the sprites' own sizes.
    Vec2 bgScale{1};
    Vec2 iconScaleSelected{1};
    Vec2 iconScaleNotSelected{1};
};

} // namespace Quorvane2::inline UI
