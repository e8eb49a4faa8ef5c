/*
 * Fills small display widgets for stats, titles, enchantment tiers and gem slots from the values
 * passed in; none of them follows later changes, so the caller has to set them up again.
 */
#include "game/UI/Inventory/StatUI.h"

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(StatUI, BaseMono) {
    FIELD(title);
    FIELD(description).Required();
    FIELD(icon);
    FIELD(richTextConverter);
}

ENGINE_TYPE(EquipmentTitleCharacter, BaseMono) {
    FIELD(bg).Required();
    FIELD(txt).Required();
    FIELD(bgActive);
    FIELD(bgInactive);
    FIELD(txtActive);
    FIELD(txtInactive);
}

ENGINE_TYPE(EnchantmentTierUI, BaseMono) {
    FIELD(description);
    FIELD(active).Required();
    FIELD(deActive).Required();
    METHOD(SetupUI);
    METHOD(SetupActive);
}

ENGINE_TYPE(GemSlotUI, BaseMono) {
    FIELD(icon).Required();
}

void StatUI::SetIcon(Sprite* sprite) {
    if (icon) icon->SetSprite(sprite);
}

void StatUI::SetDescription(const std::string& des) {
    richTextConverter ? richTextConverter->SetText(des) : description->SetText(des);
    // New text can change the size of the label, so the layout is rebuilt at once and not left for
    // a later pass.
    Layout::RebuildNow(RectTransform::Of(*this));
}

void StatUI::SetTitle(const std::optional<std::string>& text) {
    // No value leaves the current title as it is. A given one needs the title label, which is not
    // a required field.
    if (text) title->SetText(*text);
}

void EquipmentTitleCharacter::SetupUI(const std::string& title, bool isActive) {
    bg->SetColor(isActive ? bgActive : bgInactive);
    txt->SetColor(isActive ? txtActive : txtInactive);
    txt->SetText(title);
}

void EnchantmentTierUI::SetupUI(const std::string& txt) {
    for (const Ref<Label>& label : description) label->SetText(txt);
}

void EnchantmentTierUI::SetupActive(bool isActive) {
    active->SetActive(isActive);
    deActive->SetActive(!isActive);
}

void GemSlotUI::SetupUI(const Passive* passive) {
    // A null passive hides the icon, and the sprite is then left alone because there is nothing to
    // read it from.
    icon->GetSceneObject().SetActive(passive != nullptr);
    if (passive) icon->SetSprite(passive->Icon().Get());
}

} // namespace Quorvane2::inline UI
