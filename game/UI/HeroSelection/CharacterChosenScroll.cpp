/*
 * Runs a carousel of hero classes in which exactly the cell at selectedIndex is drawn as chosen. A
 * tapped cell reports its index through the shared context, which selects it and glides there; the
 * carousel's own selection signal is the second way in. Both meet in UpdateSelection, which stores
 * the index, redraws the cells and tells outside listeners.
 */
#include "game/UI/HeroSelection/CharacterChosenScroll.h"

#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/GamePlay/Switches/SetActiveObject.h"
#include "game/UI/Blockers/ForceShowTarget.h"
#include "game/UI/Inventory/ScreenHelpers.h"

#include <algorithm>

namespace Quorvane2::inline UI {

ENGINE_TYPE(CharacterChosenScroll, Carousel<Ref<CharacterClassConfig>>) {
    FIELD(cellTemplate).Required();
}

ENGINE_TYPE(CharacterChosenItem, ListCell<Ref<CharacterClassConfig>>) {
    FIELD(classIcon).Required();
    FIELD(chosen).Required();
    FIELD(scaled).Required();
    FIELD(defaultScaled);
    FIELD(chosenScaled);
    FIELD(identityPool);
    FIELD(identityBlockerPool);
    FIELD(tapEvent);
    METHOD(OnClick);
}

void CharacterChosenScroll::Initialize() {
    context = {};
    context.OnCellClicked.Add(this, [this](int index) { SelectCell(index); });
    // Removed first, so that a repeated Initialize does not subscribe twice.
    OnSelectionChanged().RemoveAll(this);
    OnSelectionChanged().Add(this, &CharacterChosenScroll::UpdateSelection);
}

RectTransform& CharacterChosenScroll::CellContainer() const {
    return RectTransform::Of(*this);
}

void CharacterChosenScroll::SelectCell(CharacterClass characterClass) {
    const auto found =
        std::ranges::find(Items(), characterClass, [](const auto& config) { return config->GetCharacterClass(); });
    // An absent class gives the end position, for instance 4 among 4 items, which the range check
    // of the other overload rejects.
    SelectCell(static_cast<int>(found - Items().begin()));
}

void CharacterChosenScroll::SelectCell(int index) {
    constexpr float GlideSeconds = 0.35f;
    if (index < 0 || index >= ItemCount() || index == SelectedIndex()) return;
    // Selecting before the glide shows the new class at once; if the carousel later reports the
    // same index, UpdateSelection ignores it.
    UpdateSelection(index);
    ScrollTo(index, GlideSeconds, Ease::Linear);
}

void CharacterChosenScroll::UpdateSelection(int index) {
    if (index == SelectedIndex()) return;
    // Must be set before the redraw and the signal, since cells and listeners read it through
    // SelectedIndex.
    context.selectedIndex = index;
    Refresh();
    OnChangeSelection.Invoke(index);
}

void CharacterChosenItem::OnEnable() {
    auto* highlight = GetComponent<SetActiveObject>();
    auto* target = GetComponent<BlockerForceShowTarget>();
    if (!highlight || !target || Index() < 0 ||
        Index() >= std::min(std::ssize(identityPool), std::ssize(identityBlockerPool)))
        return;
    highlight->SetIdentity(identityPool[Index()]);
    highlight->BindIdentity();
    target->SetIdentity(identityBlockerPool[Index()]);
    target->BindIdentity();
}

void CharacterChosenItem::UpdateContent(const Ref<CharacterClassConfig>& config) {
    characterClassConfig = config;
    classIcon->SetSprite(config->ClassIcon().Get());
    chosen->SetActive(IsSelected());
    // The scale of a selected cell depends on its position, so UpdatePosition sets it.
    if (!IsSelected()) scaled->SetLocalScale(Vec3(defaultScaled));
}

void CharacterChosenItem::UpdatePosition(float position) {
    // Position 0.5 is the centre. In a container 800 wide, 0.75 puts the cell at x = 200, and a
    // selected one gets 0.75 of chosenScaled.
    GetTransform().SetLocalPosition({(position - 0.5f) * Scroll().CellContainer().Width(), 0, 0});
    if (IsSelected()) scaled->SetLocalScale(Vec3((1 - std::abs(position - 0.5f)) * chosenScaled));
}

void CharacterChosenItem::OnClick() {
    Scroll().GetContext().OnCellClicked.Invoke(Index());
    RaiseIfSet(tapEvent);
}

} // namespace Quorvane2::inline UI
