/*
 * Describes animator states and controllers to the reflection system and checks their content. A
 * state weighs the points of its blend by position, while the controller finds states by name in
 * one map for each layer and checks that the links between them lead somewhere.
 */
#include "engine/Animation/AnimatorController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(AnimatorStateBehaviour, Object) {}

ENGINE_TYPE(BlendPoint) {
    FIELD(clip).Required();
    FIELD(at);
}

ENGINE_TYPE(AnimatorState) {
    type.Shorthand("clip");
    FIELD(clip);
    FIELD(blend);
    FIELD(blendX);
    FIELD(blendY);
    FIELD(speed);
    FIELD(next);
    FIELD(nextFade);
    FIELD(behaviours);
}

ENGINE_TYPE(AnimatorController, Asset) {
    FIELD(start);
    FIELD(states);
    FIELD(overlay);
}

// A point's share falls from 1 to 0 on the way to each of the others; the lowest of those counts.
float AnimatorState::InfluenceOf(const BlendPoint& point, Vec2 position) const {
    float influence = 1;
    for (const auto& [name, other] : blend) {
        const Vec2 way = other.at - point.at;
        // Between points at (0, 0) and (1, 0), position (0.25, 0) gives the first 0.75 and the
        // second 0.25. The test skips the point itself and others at its place, where the division
        // would be by zero.
        if (!IsZero(way)) influence = std::min(influence, Clamp01(1 - Dot(position - point.at, way) / SqrLength(way)));
    }
    return influence;
}

void AnimatorState::Validate(Validation& check) const {
    // The sides are equal just when one of the two is set, so both and neither fail.
    if (static_cast<bool>(clip) != blend.empty()) check.Fail("", "a state has either a clip or a blend");
    check.Require(speed > 0, "speed", "must be above 0");
}

const AnimatorController::States::value_type* AnimatorController::FindState(std::string_view name, int layer) const {
    const States& ofLayer = layer == 0 ? states : overlay;
    const auto found = ofLayer.find(name);
    // Every layer but 0 was looked up in the overlay, so a layer out of range has to be refused
    // here.
    return found == ofLayer.end() || layer < 0 || layer >= LayerCount ? nullptr : &*found;
}

void AnimatorController::Validate(Validation& check) const {
    check.Require(start.empty() || states.contains(start), "start", "is not one of the states");
    for (const auto& [field, ofLayer] : {std::pair{"states", &states}, std::pair{"overlay", &overlay}}) {
        for (const auto& [name, state] : *ofLayer) {
            // A link must stay within its layer: a base state cannot lead to an overlay state.
            if (state.next.empty() || ofLayer->contains(state.next)) continue;
            check.Fail(fmt::format("{}/{}/next", field, name), fmt::format("there is no state '{}'", state.next));
        }
    }
}

} // namespace Engine
