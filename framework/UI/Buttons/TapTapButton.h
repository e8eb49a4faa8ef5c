#pragma once

#include "engine/Canvas/Pointer/PointerHandlers.h"
#include "engine/Reflection/Callbacks.h"
#include "framework/Core/BaseMono.h"

namespace Velmora::inline UI {

/// A hidden button that answers to several quick taps.
class TapTapButton : public BaseMono, public IPressHandler {
public:
    void OnPointerClick(const PointerData&) override;

private:
    DESCRIBED(TapTapButton);

    int tapCount = 5;
    Callbacks<> onTap;

    float lastTimeClick = 0;
    int count = 0;
};

} // namespace Velmora::inline UI
