#pragma once

#include <map>
#include <string>

#include "engine/Math/Color.h"
#include "framework/Core/BaseMono.h"

namespace Engine {
class Button;
class Image;
class Label;
class Material;
class WorldText;
} // namespace Engine

namespace Velmora::inline UI {

class RippleButton;

/// While it is enabled, all on and below it is grey and its button takes no presses.
class GrayScaleButton : public BaseMono {
public:
    void DoEnable() override;
    void DoDisable() override;

private:
    DESCRIBED(GrayScaleButton);

    Ref<Material> grayScaleMat;
    Ref<RippleButton> button;

    // What the grey has replaced.
    std::map<Ref<Image>, Ref<Material>> imageMaterials;
    std::map<Ref<Label>, Color> labelColors;
    std::map<Ref<WorldText>, Color> worldTextColors;
};

/// A price that turns its button grey.
class CostButton : public GrayScaleButton {
public:
    void Setup(const std::string& costText, bool gray);

private:
    DESCRIBED(CostButton);

    Ref<Label> cost;
};

/// A price that turns red, and switches its plain button off.
class RedCostButton : public BaseMono {
public:
    void Setup(const std::string& costText, bool interactable);

private:
    DESCRIBED(RedCostButton);

    Ref<Label> cost;
    Ref<Button> button;
    Color color;
    Color redColor{1, 0, 0, 1};
};

} // namespace Velmora::inline UI
