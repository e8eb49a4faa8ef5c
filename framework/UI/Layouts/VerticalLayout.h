#pragma once

#include <string>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Tween/Tween.h"
#include "framework/Core/BaseMono.h"

namespace Engine {
class RectTransform;
}

namespace Velmora::inline UI {

class VerticalLayoutItem;

/// A column of items, placed by hand, that close the gap when one of them hides.
class VerticalLayoutGroupCustom : public BaseMono {
public:
    void Initialize() override { Init(); }

    /// Takes its active items as they stand, once.
    void Init();

    void Show(const VerticalLayoutItem& item, bool animated) { MoveLaterItems(item, 1, animated); }
    void Hide(const VerticalLayoutItem& item, bool animated) { MoveLaterItems(item, -1, animated); }

private:
    DESCRIBED(VerticalLayoutGroupCustom);

    /// `direction` is 1 to make room for `item`, and -1 to take its room.
    void MoveLaterItems(const VerticalLayoutItem& item, float direction, bool animated);

    bool upDown = true; ///< The first child is at the top.
    float spacing = 0;

    std::vector<Ref<VerticalLayoutItem>> items;
    bool initialized = false;
};

class VerticalLayoutItem : public BaseMono {
public:
    int Index() const { return index; }
    float Height() const { return height; }
    bool Showing() const { return showing; }

    void Init();
    void Setup(int indexInGroup);

    /// `onCompleted` runs only at the end of an animation.
    void Toggle(bool show, bool animated, bool groupAnimated, Delegate<> onCompleted = {});
    void Show(bool animated, bool groupAnimated, Delegate<> onCompleted = {});
    void Hide(bool animated, bool groupAnimated, Delegate<> onCompleted = {});
    void Show() { Show(true, true); }
    void Hide() { Hide(true, true); }

    /// Adds to any move that is under way.
    void MoveY(float y, bool animated);

private:
    DESCRIBED(VerticalLayoutItem);

    void ScaleTo(const Vec3& scale, bool animated, const Delegate<>& onCompleted);

    std::string tweenId;
    float extraHeight = 0;
    Ref<VerticalLayoutGroupCustom> group; ///< Found among its parents when it is not set.

    int index = 0;
    float height = 0;
    bool showing = false;
    Ref<RectTransform> rt;
    float targetY = 0;
    Tween scaleTween;
    Tween moveTween;
};

} // namespace Velmora::inline UI
