/*
 * Measures and places children in a line, with one routine for the direction of the line and one
 * for the direction across it. Measuring and arranging both ask first whether a child settles its
 * own length, and turn to its content only if it does not. Arranging along the line sums up all
 * wishes before it places anything, because each length depends on the total.
 */
#include "engine/Canvas/Layout/StackLayout.h"

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(StackLayout, LayoutGroup) {
    FIELD(spacing);
    FIELD(share);
}

ENGINE_TYPE(RowLayout, StackLayout) {}
ENGINE_TYPE(ColumnLayout, StackLayout) {}

namespace {

/// The length of a child that decides it by itself.
std::optional<float> OwnLength(const RectTransform& child, int axis) {
    // A running fitter that covers this axis wins over a size that was set.
    const SizeFitter* fitter = FindRunning<SizeFitter>(child.GetSceneObject());
    if (fitter && fitter->Fits(axis)) return Layout::MeasureContent(child, axis).preferred;
    // The size asked for, not the current one: the current one may come from the last arrangement,
    // and reading it back would freeze the child at that length.
    const float asked = child.AskedSize()[axis];
    return asked > 0 ? std::optional(asked) : std::nullopt;
}

LayoutSize RoomWanted(const RectTransform& child, int axis) {
    const std::optional<float> own = OwnLength(child, axis);
    return own ? LayoutSize{*own, *own, 0} : Layout::MeasureContent(child, axis);
}

} // namespace

LayoutSize StackLayout::Measure(int axis) {
    LayoutSize total{0, 0};
    float gap = 0;
    for (const RectTransform* child : LayoutChildren()) {
        const LayoutSize size = RoomWanted(*child, axis);
        const bool along = axis == lineAxis;
        total.min = along ? total.min + gap + size.min : std::max(total.min, size.min);
        total.preferred = along ? total.preferred + gap + size.preferred : std::max(total.preferred, size.preferred);
        // Set only after the first child, so the spacing falls between children and not before
        // them.
        gap = spacing;
    }
    return {total.min + padding.Total()[axis], total.preferred + padding.Total()[axis]};
}

void StackLayout::Arrange(int axis) {
    axis == lineAxis ? ArrangeAlong() : ArrangeAcross();
}

void StackLayout::ArrangeAlong() {
    const std::vector<RectTransform*> children = LayoutChildren();
    std::vector<LayoutSize> sizes;
    const float gaps = spacing * (static_cast<float>(children.size()) - 1);
    LayoutSize total{gaps, gaps, 0};
    for (const RectTransform* child : children) {
        const bool shares = share && !OwnLength(*child, lineAxis);
        // A sharing child reports no wish and one share. In a room of 320 with a spacing of 10,
        // three such children get (320 - 20) / 3 = 100 each.
        const LayoutSize& size = sizes.emplace_back(shares ? LayoutSize{0, 0, 1} : RoomWanted(*child, lineAxis));
        total = {total.min + size.min, total.preferred + size.preferred, total.flexible + size.flexible};
    }

    // Short of room, all give way alike towards their least; with room to spare, the flexible ones take it.
    const float room = InnerSize()[lineAxis];
    const float comfort = room >= total.preferred ? 1 : InverseLerp(total.min, total.preferred, room);
    const float perShare = total.flexible > 0 ? std::max(0.0f, room - total.preferred) / total.flexible : 0;
    const auto lengthOf = [&](const LayoutSize& size) {
        return Lerp(size.min, size.preferred, comfort) + size.flexible * perShare;
    };
    // The total goes through the same formula as its parts, so it equals their summed lengths plus
    // the gaps. Once flexible children take up spare room it equals the room, and the alignment no
    // longer shows.
    float offset = StartOffset(lineAxis, lengthOf(total));
    for (std::size_t index = 0; index < children.size(); ++index) {
        children[index]->DrivePlace(lineAxis, offset, lengthOf(sizes[index]));
        offset += lengthOf(sizes[index]) + spacing;
    }
}

void StackLayout::ArrangeAcross() {
    const int axis = 1 - lineAxis;
    for (RectTransform* child : LayoutChildren()) {
        // A child without a length of its own fills the inner size, which leaves nothing to align,
        // so it starts right at the padding.
        const float length = OwnLength(*child, axis).value_or(InnerSize()[axis]);
        child->DrivePlace(axis, StartOffset(axis, length), length);
    }
}

} // namespace Engine
