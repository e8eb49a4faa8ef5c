#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class RawImage;
class Texture;
} // namespace Engine
namespace Quorvane2::inline GamePlay {
class RunData;
}

namespace Quorvane2::inline UI {

class MinimapMarkerGroup;

/// The panel that shows the mission's map. It is part of the heads-up display, and no popup of the stack.
class MinimapPopup : public BaseMono {
public:
    void Show() { GetSceneObject().SetActive(true); }
    void Hide() { GetSceneObject().SetActive(false); }

    void DoEnable() override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(MinimapPopup);

    Ref<RunData> runData;
    std::vector<Ref<Texture>> mapSpriteList;    ///< By mission index; a mission beyond it has no map.
    std::vector<Ref<Texture>> litMapSpriteList; ///< The same, as it looks once explored.
    Ref<RawImage> targetImg;
    std::vector<Ref<MinimapMarkerGroup>> markerGroups;
    float targetMapScale = 1;
};

/// Opens and closes the map. Its object has a `RippleButton`.
class MinimapShowButton : public BaseMono {
public:
    void OnClick();

    void Initialize() override;

private:
    DESCRIBED(MinimapShowButton);

    Ref<MinimapPopup> minimapPopup;
};

} // namespace Quorvane2::inline UI
