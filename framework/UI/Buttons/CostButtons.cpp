/*
 * Greys a control for as long as its component is enabled, and afterwards restores what was
 * replaced. Enabling stores each image's material and each text's colour before changing it, and
 * disabling empties those stores again. `CostButton` works this through its own enabled state,
 * while `RedCostButton` recolours just the price.
 */
#include "framework/UI/Buttons/CostButtons.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Text/WorldText.h"
#include "engine/Canvas/Widgets/Button.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Material.h"
#include "framework/UI/Buttons/RippleButton.h"

namespace Velmora::inline UI {
namespace {

template <class Text>
void TurnTextsGrey(const Component& root, std::map<Ref<Text>, Color>& replaced) {
    for (Text* text : root.GetComponentsInChildren<Text>(Inactive::Include)) {
        const Color color = replaced[text] = text->GetColor();
        // The weights add up to 1, so white stays white, while pure red becomes a grey of 0.3.
        const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        text->SetColor({grey, grey, grey, 1});
    }
}

template <class Text>
void RestoreTexts(std::map<Ref<Text>, Color>& replaced) {
    // The map is emptied before the walk, so a second call restores nothing and the next enabling
    // starts afresh.
    for (const auto& [text, color] : std::exchange(replaced, {})) {
        if (text) text->SetColor(color);
    }
}

} // namespace

ENGINE_TYPE(GrayScaleButton, BaseMono) {
    FIELD(grayScaleMat).Default("ui/styles/grey");
    FIELD(button).Required();
}

ENGINE_TYPE(CostButton, GrayScaleButton) {
    FIELD(cost).Required();
}

ENGINE_TYPE(RedCostButton, BaseMono) {
    FIELD(cost).Required();
    FIELD(button).Required();
    FIELD(color);
    FIELD(redColor);
}

// Inactive children are included, so that one shown later is grey as well. Children added
// afterwards keep their look until the next enabling.
void GrayScaleButton::DoEnable() {
    for (Image* image : GetComponentsInChildren<Image>(Inactive::Include)) {
        imageMaterials[image] = image->GetMaterial();
        image->SetMaterial(grayScaleMat.Get());
    }
    TurnTextsGrey(*this, labelColors);
    TurnTextsGrey(*this, worldTextColors);
    button->SetInteractable(false);
}

void GrayScaleButton::DoDisable() {
    for (const auto& [image, material] : std::exchange(imageMaterials, {})) {
        if (image) image->SetMaterial(material.Get());
    }
    RestoreTexts(labelColors);
    RestoreTexts(worldTextColors);
    // The earlier setting is not stored: the button ends up interactable whatever it was before.
    if (button) button->SetInteractable(true);
}

void CostButton::Setup(const std::string& costText, bool gray) {
    cost->SetText(costText);
    SetEnabled(gray);
}

void RedCostButton::Setup(const std::string& costText, bool interactable) {
    cost->SetText(costText);
    cost->SetColor(interactable ? color : redColor);
    SetEnabled(interactable);
    button->SetInteractable(interactable);
}

} // namespace Velmora::inline UI
