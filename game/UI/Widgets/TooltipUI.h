#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class RectTransform;
}

namespace Quorvane2::inline UI {

/// Shows a board of help until the next press anywhere, so it has to be opened by a release.
class TooltipUI : public BaseMono {
public:
    TooltipUI() { tick = true; }

    void ShowTooltip();
    void Tick() override;

protected:
    void Start() override;

private:
    DESCRIBED(TooltipUI);

    Ref<RectTransform> tooltipBoard;
    std::vector<Ref<RectTransform>> updateRect; ///< Laid out in this order, before the board.
};

} // namespace Quorvane2::inline UI
