#pragma once

#include <vector>

#include "engine/Canvas/Scrolling/ScrollView.h"
#include "framework/Core/BaseMono.h"

namespace Velmora::inline UI {

/// One page of a `BaseSwiper`. Views derive from it to react as it comes into view and leaves it.
class BasePage : public BaseMono {
public:
    /// The swiper's normalised position at which this page is in view.
    Vec2 Position;

    virtual void OnBeginShow() {}
    virtual void OnBeginDismiss() {}

private:
    DESCRIBED(BasePage);
};

/// What marks a page, such as a dot. Label i belongs to page i.
class BasePageLabel : public BaseMono {
public:
    virtual void OnBeginShow() {}
    virtual void OnBeginDismiss() {}

private:
    DESCRIBED(BasePageLabel);
};

/// A scroll view whose pages lie side by side: a drag follows the finger, and on release the view eases onto the
/// nearest page. It runs on scaled time while it eases.
class BaseSwiper : public ScrollView {
public:
    /// Takes the pages and labels among its active children and shows the first page.
    void Initialize();

    int CurrentIndex() const { return currentIndex; }
    void SetCurrentIndex(int value);
    BasePage& CurrentPage() const { return *pages.at(currentIndex); }

    /// The page nearest to where the view is now.
    int CalculateCurrentIndex() const;

    float Step() const { return step; }
    Vec2 TargetNormalizedPosition() const { return targetNormalizedPosition; }

    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;

protected:
    void Start() override { Initialize(); }
    void LateUpdate() override;

private:
    DESCRIBED(BaseSwiper);

    float PositionOnAxis(Vec2 normalized) const { return horizontal ? normalized.x : normalized.y; }

    int currentIndex = -1;
    std::vector<Ref<BasePageLabel>> labels;
    std::vector<Ref<BasePage>> pages;
    float step = 0;
    Vec2 targetNormalizedPosition;
};

} // namespace Velmora::inline UI
