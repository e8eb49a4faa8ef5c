#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Content/Asset.h"

namespace Engine {

class Material;
class Mesh;
class SceneObject;

enum class PropTurn {
    Random,
    Fixed,
    Along ///< Its x axis follows the line of cells that have props of this kind.
};

enum class PropPlace {
    Inside, ///< Clear of any change in height.
    Edge    ///< Along the foot and the brink of cliffs and shores.
};

/// A kind of prop, and how it is set down. Props are merged into the terrain, and never move.
struct PropRule {
    std::vector<Ref<Mesh>> models; ///< Each prop is one of these.
    Vec2 scale{1};                 ///< The least and the most.
    PropTurn turn = PropTurn::Random;
    float yaw = 0;    ///< Added to that turn.
    float radius = 0; ///< Above 0 it is a solid post.
    Vec2 footprint;   ///< Above 0 it is a solid box of this width and depth.

    // These are for scattering.
    float count = 1; ///< The mean number in a cell.
    float clump = 0; ///< From 0, evenly, to 1, in far-apart patches.
    PropPlace place = PropPlace::Inside;

    bool IsSolid() const { return radius > 0 || footprint.x > 0; }
    void Validate(Validation& check) const;
};

enum class GroundRole {
    Floor, ///< Walked on.
    Wall,  ///< Stops walkers and missiles, however low it looks.
    Water, ///< Stops walkers only, and is drawn with the theme's water.
    Gap    ///< Stops walkers only.
};

/// Flagstones laid over a ground.
struct Paving {
    float cover = 0; ///< The share of stones that are still there.
    float size = 1;
    Color color;
};

struct GroundKind {
    GroundRole role = GroundRole::Floor;
    Color color;
    Color tint;      ///< Mixed in, in patches. Of water, the colour near the shore.
    Color side;      ///< Of the bank where it stands above its neighbour.
    float bumps = 0; ///< Metres of unevenness, for what is not a floor.
    float lawn = 0;  ///< Tufts of swaying grass in a cell, where it grows thickest.
    Paving paving;
    std::vector<PropRule> scatter;

    void Validate(Validation& check) const;
};

/// What one character of a level's grid stands for.
struct LegendEntry {
    std::string ground; ///< With none, the cell has the ground and the height of its neighbours.
    float height = 0;
    bool ramp = false;   ///< Slopes evenly between the floors at the ends of its row or column.
    bool bridge = false; ///< Can be crossed at height 0, whatever lies below.
    PropRule prop;       ///< One, in the middle of the cell.
    std::vector<PropRule> scatter;
    Ref<SceneObject> object; ///< A template, instantiated in the middle of the cell.
};

using Legend = std::map<std::string, LegendEntry>;

/// The look of a place, and the legend that its levels share.
class LevelTheme : public Asset {
public:
    std::map<std::string, GroundKind> grounds;
    Legend legend;
    std::string outside = "#"; ///< The character that goes on beyond the grid.
    float margin = 26;         ///< Metres of scenery around every floor: more than the camera sees.
    float wander = 0.55f;      ///< Metres by which outlines stray from the grid.
    float gloom = 0.3f;        ///< How much darker the scenery is far from any floor.
    float viewPitch = 50;      ///< Of a camera that looks towards +z. No scattered prop hides a floor from it.
    Ref<Material> waterMaterial;

    /// Reports the mistakes in a legend that is to be used with these grounds.
    void ValidateLegend(const Legend& entries, Validation& check) const;
    void Validate(Validation& check) const override;
};

/// Capitals, digits and "@" name places in a grid, and need no legend.
constexpr bool IsLevelMark(char character) {
    return (character >= '@' && character <= 'Z') || (character >= '0' && character <= '9');
}

} // namespace Engine
