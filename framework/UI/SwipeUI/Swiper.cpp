/*
 * Turns a scroll view into pages that snap. Initialize spreads the pages evenly over the
 * normalized range; dragging keeps the target at the current position, and letting go sets it to
 * the nearest page. LateUpdate then eases towards that target, while SetCurrentIndex tells labels
 * and pages whenever the nearest page changes.
 */
#include "framework/UI/SwipeUI/Swiper.h"

#include <cmath>
#include <stdexcept>

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"

namespace Velmora::inline UI {

ENGINE_TYPE(BasePage, BaseMono) {}

ENGINE_TYPE(BasePageLabel, BaseMono) {}

ENGINE_TYPE(BaseSwiper, ScrollView) {
    METHOD(SetCurrentIndex);
}

namespace {

constexpr float EaseRate = 10; ///< The share of the way to the page eased in a second, at most all of it.
constexpr float AtTargetSquared = 1e-10f;

} // namespace

void BaseSwiper::Initialize() {
    labels.clear();
    pages.clear();
    for (BasePageLabel* label : GetComponentsInChildren<BasePageLabel>()) labels.emplace_back(label);
    for (BasePage* page : GetComponentsInChildren<BasePage>()) pages.emplace_back(page);
    // Labels are looked up by page index later, so each page needs one; spare labels are never
    // told anything.
    if (labels.size() < pages.size()) throw std::logic_error("a swiper has fewer labels than pages");
    // Five pages give 0.25, so they sit at 0, 0.25, 0.5, 0.75 and 1. A single page would divide by
    // zero.
    step = pages.size() >= 2 ? 1.0f / static_cast<float>(pages.size() - 1) : 0.0f;
    for (int index = 0; index < std::ssize(pages); ++index) {
        const float at = step * static_cast<float>(index);
        pages[index]->Position = horizontal ? Vec2(at, 0) : Vec2(0, at);
    }
    targetNormalizedPosition = Vec2(0);
    SetCurrentIndex(0);
}

// Only tells labels and pages; it does not scroll. A value outside the pages dismisses them all,
// which is why OnEndDrag checks the range.
void BaseSwiper::SetCurrentIndex(int value) {
    if (value == currentIndex) return;
    currentIndex = value;
    for (int index = 0; index < std::ssize(pages); ++index) {
        if (index == value) {
            labels[index]->OnBeginShow();
            pages[index]->OnBeginShow();
        } else {
            labels[index]->OnBeginDismiss();
            pages[index]->OnBeginDismiss();
        }
    }
}

int BaseSwiper::CalculateCurrentIndex() const {
    if (step <= 0) return 0;
    const double exact = static_cast<double>(PositionOnAxis(NormalizedPosition())) / step;
    // Written as a negation so that NaN also ends here. With the check against last below, the
    // cast to int only sees values in range.
    if (!(exact >= 0)) return 0;
    const int last = static_cast<int>(pages.size()) - 1;
    if (exact > last) return last;
    // With five pages, position 0.6 is 2.4 steps and gives page 2.
    return std::min(static_cast<int>(std::nearbyint(exact)), last);
}

void BaseSwiper::OnDrag(const PointerData& pointer) {
    ScrollView::OnDrag(pointer);
    SetCurrentIndex(CalculateCurrentIndex());
    // Leaves no gap to close, so LateUpdate does not pull against the finger.
    targetNormalizedPosition = NormalizedPosition();
}

void BaseSwiper::OnEndDrag(const PointerData& pointer) {
    ScrollView::OnEndDrag(pointer);
    SetCurrentIndex(CalculateCurrentIndex());
    if (currentIndex >= 0 && currentIndex < std::ssize(pages)) targetNormalizedPosition = CurrentPage().Position;
}

void BaseSwiper::LateUpdate() {
    const Vec2 now = NormalizedPosition();
    const Vec2 gap = targetNormalizedPosition - now;
    if (pages.size() < 2 || glm::dot(gap, gap) < AtTargetSquared) {
        ScrollView::LateUpdate();
        return;
    }
    SetCurrentIndex(CalculateCurrentIndex());
    // A frame of 0.02 seconds covers 0.2 of the gap; from 0.1 seconds on it covers all of it and
    // never overshoots.
    const float share = std::clamp(Time::DeltaTime() * EaseRate, 0.0f, 1.0f);
    const Vec2 velocityKept = Velocity();
    SetNormalizedPosition(now + gap * share);
    // Put back so that the scroll view's velocity is the same after this move as before it.
    SetVelocity(velocityKept);
}

} // namespace Velmora::inline UI
