/*
 * Closes or opens the gap when an item hides or shows. Toggle scales the item and has the group
 * shift the items with a higher index, each through MoveY. Whichever side is used first runs the
 * group's Init, which gives the items their index, height and resting place.
 */
#include "framework/UI/Layouts/VerticalLayout.h"

#include <algorithm>

#include "engine/Canvas/CanvasTweens.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Reflection/Describe.h"

namespace Velmora::inline UI {
namespace {

constexpr float ItemTweenSeconds = 0.75f;

} // namespace

ENGINE_TYPE(VerticalLayoutGroupCustom, BaseMono) {
    FIELD(upDown);
    FIELD(spacing);
}

ENGINE_TYPE(VerticalLayoutItem, BaseMono) {
    FIELD(tweenId);
    FIELD(extraHeight);
    FIELD(group);
    METHOD(Show, void);
    METHOD(Hide, void);
}

void VerticalLayoutGroupCustom::Init() {
    if (std::exchange(initialized, true)) return;
    for (VerticalLayoutItem* item : GetComponentsInChildren<VerticalLayoutItem>()) items.emplace_back(item);
    if (!upDown) std::ranges::reverse(items);
    for (int index = 0; index < std::ssize(items); ++index) items[index]->Setup(index);
}

void VerticalLayoutGroupCustom::MoveLaterItems(const VerticalLayoutItem& item, float direction, bool animated) {
    Init();
    // With a height of 80 and a spacing of 10, hiding moves the later items by +90 with `upDown`
    // and by -90 without.
    const float distance = (spacing + item.Height()) * (upDown ? -direction : direction);
    // Hidden items move too, so that they reappear in the right place.
    for (int index = item.Index() + 1; index < std::ssize(items); ++index) items[index]->MoveY(distance, animated);
}

void VerticalLayoutItem::Init() {
    // There must be a group, either set or among the parents.
    if (!group) group = GetComponentInParent<VerticalLayoutGroupCustom>();
    group->Init();
}

void VerticalLayoutItem::Setup(int indexInGroup) {
    index = indexInGroup;
    rt = RectTransform::Of(*this);
    // Taken once: a later change of size does not alter the shift.
    height = rt->Height() + extraHeight;
    targetY = rt->AnchoredPosition().y;
    showing = true;
}

void VerticalLayoutItem::Toggle(bool show, bool animated, bool groupAnimated, Delegate<> onCompleted) {
    Init();
    // A repeated call must not shift the later items twice; it does not run `onCompleted` either.
    if (showing == show) return;
    showing = show;
    ScaleTo(Vec3(show ? 1 : 0), animated, onCompleted);
    show ? group->Show(*this, groupAnimated) : group->Hide(*this, groupAnimated);
}

void VerticalLayoutItem::Show(bool animated, bool groupAnimated, Delegate<> onCompleted) {
    Toggle(true, animated, groupAnimated, std::move(onCompleted));
}

void VerticalLayoutItem::Hide(bool animated, bool groupAnimated, Delegate<> onCompleted) {
    Toggle(false, animated, groupAnimated, std::move(onCompleted));
}

void VerticalLayoutItem::ScaleTo(const Vec3& scale, bool animated, const Delegate<>& onCompleted) {
    scaleTween.Kill();
    if (!animated) return GetTransform().SetLocalScale(scale);
    scaleTween =
        Tweens::Scale(GetTransform(), scale, ItemTweenSeconds).SetId("TweenIdScale" + tweenId).OnComplete(onCompleted);
}

void VerticalLayoutItem::MoveY(float y, bool animated) {
    Init();
    // Adds to the goal and not to the current position, so a move cut short loses nothing: +90
    // followed midway by -90 ends where it began.
    targetY += y;
    moveTween.Kill();
    if (!animated) return rt->SetAnchoredPosition({rt->AnchoredPosition().x, targetY});
    moveTween = Tweens::AnchoredY(*rt, targetY, ItemTweenSeconds).SetId("TweenIdY" + tweenId);
}

} // namespace Velmora::inline UI
