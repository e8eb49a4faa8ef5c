/*
 * Finds where a marked cell stands in a level's grid and moves objects there. FindIn does the
 * search in level space; Place applies it to this object, while PlannedPosition foretells the
 * result for an object below it without moving anything.
 */
#include "engine/Level/AtMark.h"

#include <fmt/format.h>

#include "engine/Level/LevelAsset.h"
#include "engine/Level/LevelGrid.h"
#include "engine/Level/Terrain.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(AtMark, Component) {
    FIELD(mark).Required();
    FIELD(index);
    type.Shorthand("mark");
}

std::optional<Vec3> AtMark::FindIn(const LevelAsset& level, const std::string& mark, std::optional<int> index) {
    const LevelGrid& grid = level.Grid();
    const std::vector<Vec2Int> cells = mark.size() == 1 ? grid.CellsMarked(mark[0]) : std::vector<Vec2Int>();
    // This one test covers a mark without cells, an index past the end and a negative index, which
    // becomes huge as size_t. It also keeps the average below from dividing by zero.
    if (size_t(index.value_or(0)) >= cells.size()) return std::nullopt;
    if (index) return grid.StandingPoint(cells[size_t(*index)]);
    Vec3 sum;
    for (const Vec2Int& cell : cells) sum += grid.StandingPoint(cell);
    return sum / float(cells.size());
}

std::optional<Vec3> AtMark::Find(const Terrain& terrain) const {
    return FindIn(*terrain.GetLevel(), mark, index);
}

Vec3 AtMark::PlannedPosition(const Transform& transform) {
    const AtMark* placed = transform.GetComponentInParent<AtMark>();
    const Terrain* terrain = placed ? placed->GetComponentInParent<Terrain>() : nullptr;
    const std::optional<Vec3> point = terrain ? placed->Find(*terrain) : std::nullopt;
    if (!point) return transform.Position();
    const Transform& moved = placed->GetTransform();
    // The object keeps its distance from the marked one: if it stands 2 to the right of that, it
    // lands 2 to the right of its new place.
    return terrain->GetTransform().TransformPoint(*point + moved.LocalPosition()) + transform.Position() -
           moved.Position();
}

void AtMark::Place(const Terrain& terrain) {
    // The local position is read as the offset and then overwritten, so a second call would start
    // from the placed position.
    if (const std::optional<Vec3> point = Find(terrain))
        GetTransform().SetPosition(terrain.GetTransform().TransformPoint(*point + GetTransform().LocalPosition()));
}

void AtMark::Validate(Validation& check) const {
    const Terrain* terrain = GetComponentInParent<Terrain>();
    if (!terrain) return check.Fail("mark", "there is no Terrain on this object or above it");
    // The level must be tested before Find, which dereferences it.
    if (!terrain->GetLevel() || !terrain->GetLevel()->theme || Find(*terrain)) return;
    check.Fail("mark", index ? fmt::format("the grid has fewer than {} cells marked '{}'", *index + 1LL, mark)
                             : fmt::format("the grid has no mark '{}'", mark));
}

} // namespace Engine
