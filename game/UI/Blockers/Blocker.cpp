#include "game/UI/Blockers/Blocker.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Widgets/Button.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "framework/Core/BaseMono.h"
#include "framework/Core/Identity.h"
#include "game/UI/Blockers/ForceShowTarget.h"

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
    if (auto* button = blocker->GetComponent<Button>())
        button->OnClick().Add(this, [this] { blockerBGClickEvent->Raise(); });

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

} // namespace Quorvane2::inline UI
