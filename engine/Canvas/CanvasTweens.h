#pragma once

#include "engine/Tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class WorldText;

/// Each belongs to the component it changes, until `SetTarget` says otherwise.
namespace Tweens {

Tween AnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
Tween AnchoredX(RectTransform& rect, float to, float seconds);
Tween AnchoredY(RectTransform& rect, float to, float seconds);

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(WorldText& text, float alpha, float seconds);

Tween FillAmount(Image& image, float to, float seconds);

} // namespace Tweens

} // namespace Engine
