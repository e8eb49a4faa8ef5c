/*
 * Shows the gem bag as a scroll of rows, and the tooltip of a single gem. GemBagUI reads the
 * stacks from the persistent data, cuts them into rows and gives these to the scroll; each row
 * then fills its cells. A tap on a filled cell publishes its position and sets the shared
 * chosenGemData. While GemBagUI listens, a change of the bag draws the rows again.
 */
#include "game/UI/Gem/GemBagUI.h"

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Input/Input.h"
#include "engine/Reflection/Describe.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Switches/SetActiveObject.h"
#include "game/UI/Blockers/ForceShowTarget.h"
#include "game/UI/Inventory/ScreenHelpers.h"

#include <algorithm>
#include <string_view>
#include <tuple>

namespace Quorvane2::inline UI {

ENGINE_TYPE(GemBagScroll, RowScroll<GemBagRowData>) {}

ENGINE_TYPE(GemStackCell, BaseMono) {
    FIELD(itemVisual).Required();
    FIELD(icon).Required();
    FIELD(stackValue).Required();
}

ENGINE_TYPE(GemItemBagUI, GemStackCell) {
    FIELD(chosenGemData).Required();
    FIELD(gemItemEventPosition).Required();
    METHOD(OnClick);
}

ENGINE_TYPE(GemBagRowUI, ListCell<GemBagRowData>) {
    FIELD(gemItemBagUI);
    FIELD(showTutCellEvent);
    FIELD(cellClickEvent);
    FIELD(cellIdentity);
    METHOD(OnCellClicked);
}

ENGINE_TYPE(GemBagUI, BaseMono) {
    FIELD(chosenGemData).Required();
    FIELD(playPersistentData).Required();
    FIELD(gemBagScroll).Required();
    FIELD(itemPerRow);
}

ENGINE_TYPE(GemItemDetail, BaseMono) {
    FIELD(title).Required();
    FIELD(description).Required();
    FIELD(container).Required();
    FIELD(content).Required();
    METHOD(SetupUI);
    METHOD(SetupPosition);
}

void GemStackCell::SetupUI(Ref<GemData> stack) {
    gemData = std::move(stack);
    itemVisual->SetActive(static_cast<bool>(gemData));
    if (!gemData) return;
    icon->SetSprite(gemData->Icon().Get());
    stackValue->SetText(std::to_string(gemData->Stack()));
}

void GemItemBagUI::OnClick() {
    if (!GetGemData()) return;
    // The position goes out before the gem, so whoever reacts to the new gem has already been told
    // where its cell is.
    gemItemEventPosition->Raise(GetTransform().Position());
    chosenGemData->SetValue(GetGemData());
}

void GemBagRowUI::UpdateContent(const GemBagRowData& row) {
    FillCells(gemItemBagUI, row.data);
}

void GemBagRowUI::OnCellClicked(int cellIndex) {
    if (cellClickEvent) cellClickEvent->Raise({cellIndex, Index()});
}

void GemBagRowUI::OnEventRaised(const Vec2Int& cell) {
    // Every enabled row hears the event and answers only for itself: {1, 2} is column 1 of the row
    // whose Index() is 2.
    if (cell.y != Index()) return;
    // A column beyond this row's cells throws here instead of reading outside the list.
    const GemItemBagUI& target = *gemItemBagUI.at(cell.x);
    if (auto* highlight = target.GetComponent<SetActiveObject>()) highlight->OnShow(nullptr);
    if (cellIdentity) cellIdentity->SetValue(target.GetComponent<BlockerForceShowTarget>());
}

void GemBagRowUI::OnEnable() {
    if (showTutCellEvent) showTutCellEvent->AddListener(this);
}

void GemBagRowUI::OnDisable() {
    if (showTutCellEvent) showTutCellEvent->RemoveListener(this);
    // Keeps cellIdentity from naming a cell of a row that is no longer enabled.
    if (cellIdentity) cellIdentity->SetValue(nullptr);
}

void GemBagUI::ListenEvents() {
    playPersistentData->OnGemBagChangedEvent.Add(this, &GemBagUI::SetupUI);
}

void GemBagUI::StopListenEvents() {
    playPersistentData->OnGemBagChangedEvent.RemoveAll(this);
}

void GemBagUI::Validate(Validation& check) const {
    check.Require(itemPerRow >= 1, "itemPerRow", "must be at least 1");
}

void GemBagUI::Show() {
    // Only Show drops the choice. A change of the bag goes straight to SetupUI and leaves it
    // alone.
    chosenGemData->SetValue(nullptr);
    SetupUI();
}

void GemBagUI::SetupUI() {
    ShowRows(playPersistentData->GemsBag());
}

void GemBagUI::SortTutorial(const std::string& id, GemTier tier) {
    std::vector<Ref<GemData>> stacks = playPersistentData->GemsBag();
    // Sorts a copy in descending order, so true comes before false. The id match weighs most, then
    // the tier, then the id itself. Asked for "b" at Tier2, it puts a "b" of Tier2 first, then any
    // other "b", then the other Tier2 gems, and the rest by id from high to low. Equal stacks keep
    // the bag's order.
    std::ranges::stable_sort(stacks, std::greater{}, [&](const Ref<GemData>& gem) {
        return std::tuple(gem->Id() == id, gem->Tier() == tier, std::string_view(gem->Id()));
    });
    ShowRows(stacks);
}

void GemBagUI::ShowRows(const std::vector<Ref<GemData>>& stacks) {
    constexpr int MinRows = 10;
    gemBagScroll->UpdateData(MakeRows<GemBagRowData>(stacks, itemPerRow, MinRows));
}

void GemItemDetail::SetupUI(const Ref<GemData>& gemData) {
    container->SetActive(static_cast<bool>(gemData));
    if (!gemData) return;
    title->SetText(gemData->GemPassive().Title());
    description->SetText(gemData->GetDesc());
    // The new texts can change the size of the content, so it is laid out again at once.
    Layout::RebuildNow(*content);
}

void GemItemDetail::Tick() {
    // Hides the tooltip wherever the press lands; the chosen gem is not touched.
    if (Input::PrimaryWentDown()) container->SetActive(false);
}

} // namespace Quorvane2::inline UI
