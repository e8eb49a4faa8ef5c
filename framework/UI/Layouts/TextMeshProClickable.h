#pragma once

#include "engine/Canvas/Pointer/PointerHandlers.h"
#include "framework/Core/BaseMono.h"

namespace Velmora::inline Variables {
class CameraVariable;
}

namespace Velmora::inline UI {

/// Opens the link that is clicked in the label on its object: its id, or without one its text.
/// The label needs `raycastTarget`.
class TextMeshProClickable : public BaseMono, public IPressHandler {
public:
    void OnPointerClick(const PointerData& pointer) override;

private:
    DESCRIBED(TextMeshProClickable);

    Ref<CameraVariable> camera; ///< Optional: every canvas that takes touches lies flat on the screen.
};

} // namespace Velmora::inline UI
