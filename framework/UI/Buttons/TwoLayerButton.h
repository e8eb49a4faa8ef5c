#pragma once

#include "engine/Canvas/Pointer/PointerHandlers.h"
#include "engine/Math/Curve.h"
#include "engine/Reflection/Callbacks.h"
#include "framework/Core/BaseMono.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Velmora::inline UI {

/// A button whose front slides onto its back while it is pressed.
class TwoLayerButton : public BaseMono, public IPressHandler {
public:
    enum class Type { Vertical, Horizontal };

    TwoLayerButton() { tick = true; }

    /// Null without a front.
    RectTransform* FrontRect() const;
    void SetInteractable(bool value) { isInteractable = value; }

    void Initialize() override { clicking = false; }
    void DoDisable() override { Release(); }
    void Tick() override;

    void OnPointerDown(const PointerData&) override;
    void OnPointerUp(const PointerData& pointer) override;

private:
    DESCRIBED(TwoLayerButton);

    void Release();

    Ease ease = Ease::OutQuint;
    Ref<Image> front;
    Vec2 offset{0}; ///< Where the front rests.
    Type slideType = Type::Vertical;
    bool hold = false; ///< Clicks in every frame of the press, and not at its end.
    bool isInteractable = true;
    Callbacks<> m_OnClick;

    bool clicking = false;
};

} // namespace Velmora::inline UI
