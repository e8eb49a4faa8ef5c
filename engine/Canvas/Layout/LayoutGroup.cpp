/*
 * Gives the layouts built on it the two things they share: which children take part, in their
 * order, and where a run of a given length begins inside the padding. Nothing is cached, so each
 * arrangement sees the children and size of that moment.
 */
#include "engine/Canvas/Layout/LayoutGroup.h"

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(LayoutGroup, Widget) {
    FIELD(padding);
    FIELD(align);
}

ENGINE_TYPE(LayoutElement, Widget) {
    FIELD(ignore);
    FIELD(flexible);
    FIELD(minSize);
}

ENGINE_ENUM(FitAxes, Both, Width, Height);

ENGINE_TYPE(SizeFitter, Widget) {
    FIELD(fit);
    type.Shorthand("fit");
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> found;
    for (Transform* child : GetTransform().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->GetSceneObject().ActiveInHierarchy()) continue;
        const LayoutElement* element = FindRunning<LayoutElement>(rect->GetSceneObject());
        if (!element || !element->Ignored()) found.push_back(rect);
    }
    return found;
}

float LayoutGroup::StartOffset(int axis, float length) const {
    const float spare = InnerSize()[axis] - length;
    const Vec2 point = AlignmentPoint(align);
    // Offsets count down from the top while the alignment point has y up, hence the 1 - y. With
    // 100 of inner width, a left padding of 10 and a centred length of 40, the result is 10 + 60 *
    // 0.5 = 40.
    return axis == 0 ? padding.left + spare * point.x : padding.top + spare * (1 - point.y);
}

} // namespace Engine
