#include "game/UI/Blockers/Blocker.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasTweens.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Widgets/Button.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "framework/Core/Identity.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(Blocker, BaseMono) {
    FIELD(blocker).Required();
    FIELD(background).Required();
    FIELD(blockerBGClickEvent).Required();
    FIELD(blockerSortingOrder);
    FIELD(blockerForceShowTargetShortingOrder);
    METHOD(OnShowForceShowTarget);
    METHOD(OnClearForceShowTarget);
}

void Blocker::DoEnable() {
    targets.clear();
    OnClearForceShowTarget();
}

void Blocker::OnShowForceShowTarget(const ForceShowTargetData& data) {
    OnClearForceShowTarget();
    blocker->GetSceneObject().SetActive(true);
    blocker->SetSortingOrder(blockerSortingOrder);
    background->SetColor({0, 0, 0, data.black ? 0.9f : 0});
    if (auto* button = blocker->GetComponent<Button>()) button->OnClick().Add(this, [this] { blockerBGClickEvent->Raise(); });

    for (const Ref<Identity>& named : data.identities) {
        if (named) Lift(dynamic_cast<BlockerForceShowTarget*>(named->Value().Get()));
    }
    for (const Ref<BlockerForceShowTarget>& target : data.targets) Lift(target.Get());
}

void Blocker::Lift(BlockerForceShowTarget* target) {
    if (!target) return;
    target->Show(blockerForceShowTargetShortingOrder);
    targets.emplace_back(target);
}

void Blocker::OnClearForceShowTarget() {
    blocker->GetSceneObject().SetActive(false);
    for (const Ref<BlockerForceShowTarget>& target : targets) {
        if (target) target->StopShow();
    }
    if (auto* button = blocker->GetComponent<Button>()) button->OnClick().Clear();
    targets.clear();
}
//// game/Tutorial/UIPeriodicSwapper.h Quorvane2::inline Tutorials
/// A window through which items slide in turn, on real time.
class UIPeriodicSwapper : public BaseMono {
public:
    void Initialize() override;
    void DoEnable() override;
    void DoDisable() override { _coroutine.Stop(); }

    /// Brings in the item that many places on. With fewer than two items it does nothing.
    void Swap(int offset);

    /// With the index of the item that has just arrived.
    Signal<int> OnSwap;

private:
    DESCRIBED(UIPeriodicSwapper);

    Routine IESwap();

    Ref<RectTransform> targetRect;
    std::vector<Ref<RectTransform>> swapItemList;
    float duration = 0;
    float interval = 0;
    bool vertical = false;

    int currentSwapIndex = 0;
    Vec2 rectSize;
    RoutineHandle _coroutine;
};
//// game/Tutorial/UIPeriodicSwapper.cpp Quorvane2::inline Tutorials
ENGINE_TYPE(UIPeriodicSwapper, BaseMono) {
    FIELD(targetRect).Required();
    FIELD(swapItemList);
    FIELD(duration);
    FIELD(interval);
    FIELD(vertical);
    METHOD(Swap);
}

void UIPeriodicSwapper::Initialize() {
    BaseMono::Initialize();
    rectSize = targetRect->Size();
    float x = 0;
    for (const Ref<RectTransform>& item : swapItemList) {
        item->SetAnchoredPosition({x, item->AnchoredPosition().y});
        x += rectSize.x;
    }
}

void UIPeriodicSwapper::DoEnable() { _coroutine = StartRoutine(IESwap()); }

Routine UIPeriodicSwapper::IESwap() {
    while (true) {
        co_await WaitRealSeconds(interval);
        Swap(1);
    }
}

void UIPeriodicSwapper::Swap(int offset) {
    const int count = static_cast<int>(swapItemList.size());
    const int next = count > 0 ? ((currentSwapIndex + offset) % count + count) % count : 0;
    if (next == currentSwapIndex) return;

    const Ref<RectTransform> leaving = swapItemList[currentSwapIndex];
    RectTransform& arriving = *swapItemList[next];
    const int axis = vertical ? 1 : 0;
    Vec2 start = arriving.AnchoredPosition();
    Vec2 exit{0};
    start[axis] = rectSize[axis] * static_cast<float>(offset);
    exit[axis] = -start[axis];
    arriving.GetSceneObject().SetActive(true);
    arriving.SetAnchoredPosition(start);
    currentSwapIndex = next;

    Tweens::AnchoredPosition(*leaving, exit, duration).SetUnscaled().SetTarget(this);
    Tweens::AnchoredPosition(arriving, Vec2(0), duration).SetUnscaled().SetTarget(this).OnComplete([this, leaving, next] {
        leaving->GetSceneObject().SetActive(false);
        OnSwap.Invoke(next);
    });
}

} // namespace Quorvane2::inline UI
