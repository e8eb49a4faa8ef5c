#pragma once

#include "engine/Canvas/Widget.h"

/// Layout runs late in the frame, and only where something has changed. Widths are settled first, then heights.
namespace Engine::Layout {

/// Has the layouts that this rectangle has, or is part of, run before the frame is drawn.
void MarkDirty(RectTransform& rect);

/// Lays out an active rectangle and all below it at once.
void RebuildNow(RectTransform& rect);

/// Does all that is waiting.
void RebuildDirty();

/// What the widgets of a rectangle want together: the most that any of them does, and never less than 0.
LayoutSize MeasureContent(const RectTransform& rect, int axis);

} // namespace Engine::Layout
