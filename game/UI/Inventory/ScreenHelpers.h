#pragma once

#include "engine/Reflection/TypeInfo.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Localization.h"
#include "framework/Events/BaseEvent.h"
#include "framework/Events/PopupEvents.h"
#include "game/Namespaces.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Quorvane2::inline UI {

/// The entries in rows of `perRow` places each, padded with empty places to at least `minRows` rows.
template <class Row, class Entry>
std::vector<Row> MakeRows(const std::vector<Entry>& entries, int perRow, int minRows) {
    const int count = static_cast<int>(entries.size());
    std::vector<Row> rows(std::max((count + perRow - 1) / perRow, minRows), Row{std::vector<Entry>(perRow)});
    for (int index = 0; index < count; ++index) rows[index / perRow].data[index % perRow] = entries[index];
    return rows;
}

/// Sets each cell up with the entry in its place, as far as both reach.
template <class Cell, class Entry>
void FillCells(const std::vector<Ref<Cell>>& cells, const std::vector<Ref<Entry>>& entries) {
    for (std::size_t index = 0; index < std::min(cells.size(), entries.size()); ++index)
        cells[index]->SetupUI(entries[index]);
}

/// The names of ranks and of kinds are terms.
template <class Enum>
std::string NameText(Enum value) {
    return Localization::Translate(EnumName(value));
}

inline void RaiseIfSet(const Ref<Event>& event) {
    if (event) event->Raise();
}

inline void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

/// Opens it, animated, over what is on show.
template <class Popup>
void OpenPopup(ShowPopupEvent& channel, Any data = {}) {
    channel.Raise({ClassName::Of<Popup>(), true, ShowAction::DoNothing, std::move(data)});
}

} // namespace Quorvane2::inline UI
