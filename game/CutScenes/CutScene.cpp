#include "game/CutScenes/CutScene.h"

#include <utility>

#include "engine/Animation/Sequencer.h"
#include "engine/Reflection/Describe.h"
#include "framework/Feedbacks/Feedback.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"
#include "game/CutScenes/CutSceneModelReplace.h"
#include "game/CutScenes/CutScenePopup.h"

namespace Quorvane2::inline CutScenes {

ENGINE_TYPE(CutSceneEventData) {
    FIELD(cutScene);
}

VELMORA_CLOSING(CutSceneEvent);
VELMORA_CLOSING(CutSceneEventListener);

ENGINE_TYPE(CutScene, BaseMono) {
    FIELD(sequencePlayer).Required();
    FIELD(showPopupEvent).Default("events/show_popup");
    FIELD(showHeaderEvent);
    FIELD(onCutScenePlayEvent).Default("cutscenes/kit/started");
    FIELD(onCutSceneStopEvent).Default("cutscenes/kit/stopped");
    FIELD(isWatched);
    FIELD(snapCameraOnStart);
    FIELD(hidePlayer);
    FIELD(showPlayerOnStop);
    FIELD(cameraFollowPlayerOnStop);
    FIELD(despawnOnStop);
    FIELD(skipTime).AtLeast(0);
    FIELD(playOnce);
    FIELD(slowMotionFeedback);
    FIELD(isDestroy);
    FIELD(canSkip);
    METHOD(Stop);
    METHOD(OnSkip);
    METHOD(OnReplaceModel);
    METHOD(OnSlowMotion);
    METHOD(OnDespawn);
}

void CutScene::Initialize() {
    BaseMono::Initialize();
    cutSceneModelReplace = GetComponentInChildren<CutSceneModelReplace>(Inactive::Include);
    GetSceneObject().SetActive(false);
    stopped = skipped = false;
}

void CutScene::Play(Delegate<> completed, Delegate<Transform*> showPlayer) {
    onCompleted = std::move(completed);
    onShowPlayer = std::move(showPlayer);
    GetSceneObject().SetActive(true);

    onCutScenePlayEvent->Raise({this});
    if (showHeaderEvent) showHeaderEvent->Raise(false);
    if (canSkip && IsWatched()) showPopupEvent->Raise({ClassName::Of<CutScenePopup>(), true});
    sequencePlayer->Play();
    OnPlay();
}

void CutScene::Stop() {
    if (std::exchange(stopped, true)) return;
    if (!despawnOnStop) BehaviourExtension::Delay(*this, 1, [this] { sequencePlayer->Stop(); });

    onCutSceneStopEvent->Raise({this});
    if (showHeaderEvent) showHeaderEvent->Raise(true);
    OnStop();
    if (despawnOnStop) OnDespawn();

    if (isWatched && !isWatched->Value()) {
        isWatched->SetValue(true);
        isWatched->Save(true);
    }
    std::exchange(onCompleted, {})();
}

void CutScene::OnSkip() {
    if (skipped || stopped) return;
    sequencePlayer->SetTime(skipTime);
    if (hidePlayer && showPlayerOnStop) OnReplaceModel();
    skipped = true;
    Stop();
}

void CutScene::OnReplaceModel() {
    if (skipped) return;
    std::exchange(onShowPlayer, {})(cutSceneModelReplace ? &cutSceneModelReplace->RealTransform() : nullptr);
}

void CutScene::OnSlowMotion() {
    if (!skipped && slowMotionFeedback) slowMotionFeedback->Play();
}

void CutScene::OnDespawn() {
    BehaviourExtension::Delay(*this, 1, [this] { pools->Despawn(this, isDestroy); });
}

ENGINE_TYPE(IntroCutScene, BaseMono) {
    FIELD(hideFadingScreenEvent).Required();
    FIELD(hideLaunchingScreen).Required();
    FIELD(introDoneCutsceneEvent).Required();
    FIELD(_sequencePlayer).Required();
    METHOD(OnEndCutscene);
}

void IntroCutScene::DoEnable() {
    BaseMono::DoEnable();
    hideLaunchingScreen->Raise();
    hideFadingScreenEvent->Raise();
    _sequencePlayer->Play();
}

} // namespace Quorvane2::inline CutScenes
