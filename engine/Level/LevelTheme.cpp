/*
 * Describes the parts of a level's theme by field name and checks the values set in them.
 * LevelTheme::Validate runs ValidateLegend on its own legend, then looks up the outside character
 * in that same legend. ValidateLegend takes the legend as an argument and reads only the grounds
 * from the theme, so it can check other legends against them.
 */
#include "engine/Level/LevelTheme.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Reflection/Describe.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

ENGINE_ENUM(PropTurn, Random, Fixed, Along);
ENGINE_ENUM(PropPlace, Inside, Edge);
ENGINE_ENUM(GroundRole, Floor, Wall, Water, Gap);

ENGINE_TYPE(PropRule) {
    FIELD(models).Required();
    FIELD(scale);
    FIELD(turn);
    FIELD(yaw);
    FIELD(radius);
    FIELD(footprint);
    FIELD(count).AtLeast(0);
    FIELD(clump);
    FIELD(place);
    type.Shorthand("models");
}

void PropRule::Validate(Validation& check) const {
    check.Require(count >= 0 && count <= 32, "count", "must be from 0 to 32");
    // PropPlacer draws each scale between x and y, so x is the least: 0.8 to 1.2 passes, 1.2 to
    // 0.8 fails.
    check.Require(scale.x > 0 && scale.y >= scale.x && scale.y <= 4, "scale", "must rise from above 0 to at most 4");
}

ENGINE_TYPE(Paving) {
    FIELD(cover);
    FIELD(size);
    FIELD(color);
}

ENGINE_TYPE(GroundKind) {
    FIELD(role);
    FIELD(color).Required();
    FIELD(tint).Required();
    FIELD(side);
    FIELD(bumps);
    FIELD(lawn);
    FIELD(paving);
    FIELD(scatter);
}

void GroundKind::Validate(Validation& check) const {
    check.Require(paving.size >= 0.4f, "paving/size", "must be at least 0.4");
    // The role defaults to Floor, so a ground that sets bumps must also name another role.
    check.Require(bumps == 0 || role != GroundRole::Floor, "bumps", "must be 0 for a floor");
}

ENGINE_TYPE(LegendEntry) {
    FIELD(ground);
    FIELD(height);
    FIELD(ramp);
    FIELD(bridge);
    FIELD(prop);
    FIELD(scatter);
    FIELD(object);
    type.Shorthand("ground");
}

ENGINE_TYPE(LevelTheme, Asset) {
    FIELD(grounds).Required();
    FIELD(legend).Required();
    FIELD(outside);
    FIELD(margin);
    FIELD(wander);
    FIELD(gloom);
    FIELD(viewPitch);
    FIELD(waterMaterial);
}

void LevelTheme::ValidateLegend(const Legend& entries, Validation& check) const {
    for (const auto& [key, entry] : entries) {
        const std::string field = "legend/" + key;
        // The size is tested first, so an empty key fails before key[0] is looked at.
        if (key.size() != 1 || IsLevelMark(key[0]))
            check.Fail(field, fmt::format("'{}' must be one character, and not a capital, a digit or '@'", key));
        if (!entry.ground.empty() && !grounds.contains(entry.ground))
            check.Fail(field, fmt::format("the theme has no ground '{}'", entry.ground));
        // Written as a negated test so that NaN, which fails every ordered comparison, is reported
        // too.
        if (!(std::abs(entry.height) <= 50)) check.Fail(field, "a height must be from -50 to 50");
    }
}

void LevelTheme::Validate(Validation& check) const {
    ValidateLegend(legend, check);
    // An entry without a ground borrows from its neighbours, which cannot serve for the cells that
    // go on beyond the grid.
    const auto beyond = legend.find(outside);
    check.Require(beyond != legend.end() && !beyond->second.ground.empty(), "outside",
                  "must be a character of the legend that has a ground");
    check.Require(margin >= 0 && margin <= 100, "margin", "must be from 0 to 100");
    check.Require(wander >= 0 && wander <= 1, "wander", "must be from 0 to 1");
    check.Require(viewPitch >= 20 && viewPitch <= 90, "viewPitch", "must be from 20 to 90");
}

} // namespace Engine
