/*
 * Finds, fills and recycles the cells of a scrolling view. ShowCells first retires the cells
 * outside the wanted range, then walks that range and gives each item without a cell a retired
 * one, or a new copy of the template.
 */
#include "engine/Canvas/Scrolling/Cells.h"

#include <algorithm>

#include "engine/Scene/Instantiate.h"

namespace Engine {

ENGINE_TYPE(RecycledCell, Behaviour) {}

RecycledCell* CellRecycler::CellAt(int index) const {
    const auto found = std::ranges::find_if(cells, [&](const auto& cell) { return cell && cell->index == index; });
    return found != cells.end() ? found->Get() : nullptr;
}

void CellRecycler::ShowCells(RectTransform& parent, int first, int last, bool refill) {
    first = std::max(first, 0);
    // Retiring comes before showing, so that SpareCell can hand these cells out in the same call.
    // With 2 to 5 on show and 3 to 6 wanted, cell 2 is turned off and then shows 6.
    for (std::size_t slot = 0; slot < cells.size(); ++slot) {
        RecycledCell* cell = cells[slot].Get();
        if (!cell || (cell->index >= first && cell->index <= last && cell->index < ItemCount())) continue;
        cell->GetSceneObject().SetActive(false);
        cell->index = -1;
    }
    for (int index = first; index <= last && index < ItemCount(); ++index) {
        RecycledCell* shown = CellAt(index);
        RecycledCell& cell = shown ? *shown : SpareCell(parent);
        cell.index = index;
        cell.GetSceneObject().SetActive(true);
        if (!shown || refill) Fill(cell);
        Position(cell);
    }
}

RecycledCell& CellRecycler::SpareCell(RectTransform& parent) {
    // An index of -1 marks a spare.
    if (RecycledCell* spare = CellAt(-1)) return *spare;
    if (!CellTemplate().GetComponent<RecycledCell>()) {
        throw std::logic_error(CellTemplate().ToString() + " has no list cell on its root");
    }
    SceneObject& object = Instantiate(CellTemplate(), &parent);
    // Stays off until ShowCells has set its index.
    object.SetActive(false);
    return *cells.emplace_back(object.GetComponent<RecycledCell>());
}

} // namespace Engine
