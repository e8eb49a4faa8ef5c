/*
 * Reads a level's text into rows, works out its grid once on demand, and reports mistakes at the
 * text row they come from.
 */
#include "engine/Level/LevelAsset.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/Level/LevelGrid.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

void ReadContent(ContentReader& reader, const ContentNode& node, LevelRows& grid) {
    constexpr size_t MostCells = 256;
    grid = {{}, {node.place.file, node.place.line + 1}};
    std::istringstream text(node.AsText());
    for (std::string row; std::getline(text, row);) {
        // A row of nothing but spaces becomes empty, as `npos` + 1 wraps to 0.
        row.erase(row.find_last_not_of(' ') + 1);
        if (row.size() > MostCells || grid.rows.size() == MostCells)
            node.Fail(fmt::format("a grid may have at most {} rows and columns", MostCells));
        if (!grid.rows.empty() && row.size() != grid.rows[0].size())
            reader.Report(grid.PlaceOf(int(grid.rows.size())),
                          fmt::format("this row has {} cells, but the first has {}", row.size(), grid.rows[0].size()));
        // A row of the wrong length is kept too, so that a row's index still gives its line.
        grid.rows.push_back(std::move(row));
    }
}

ENGINE_TYPE(LevelAsset, Asset) {
    FIELD(theme).Required();
    FIELD(legend);
    FIELD(grid).Required();
    FIELD(seed);
}

const LevelGrid& LevelAsset::Grid() const {
    // The grid points into the legends and is not worked out again, so the fields must be final
    // before the first call.
    if (!resolved) resolved = std::make_shared<LevelGrid>(*this);
    return *resolved;
}

void LevelAsset::Validate(Validation& check) const {
    // `Grid()` cannot be built without a theme.
    if (!theme) return;
    theme->ValidateLegend(legend, check);
    for (const auto& [row, message] : Grid().Mistakes()) check.Fail(grid.PlaceOf(row), message);
    check.Require(Grid().HasFloor(), "grid", "has nothing to walk on");
}

} // namespace Engine
