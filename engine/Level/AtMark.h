#pragma once

#include <optional>
#include <string>

#include "engine/Math/Vectors.h"
#include "engine/Scene/Component.h"

namespace Engine {

class LevelAsset;
class Terrain;
class Transform;

/// Stands its object on a mark in the grid of the `Terrain` above it, active or not, before anything there is enabled.
/// The object's own position is kept as an offset from the mark.
class AtMark : public Component {
public:
    /// Where a mark is, in the level's own space.
    static std::optional<Vec3> FindIn(const LevelAsset& level, const std::string& mark, std::optional<int> index = {});

    /// Where an object of a template will stand once the marks above it have been applied.
    static Vec3 PlannedPosition(const Transform& transform);

    void Place(const Terrain& terrain);
    void Validate(Validation& check) const override;

private:
    DESCRIBED(AtMark);

    std::optional<Vec3> Find(const Terrain& terrain) const;

    std::string mark;
    std::optional<int> index; ///< Which of the cells with this mark, from 0 in reading order; else the middle of all.
};

} // namespace Engine
