#pragma once

#include "engine/Core/Signal.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/BaseEventListener.h"
#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "framework/Variables/Variables.h"
#include "game/Namespaces.h"

namespace Engine {
class Sequencer;
}
namespace Velmora::inline Feedbacks {
class Feedback;
}

namespace Quorvane2::inline CutScenes {

class CutScene;
class CutSceneModelReplace;

struct CutSceneEventData {
    Ref<CutScene> cutScene;
};

class CutSceneEvent : public BaseEvent<CutSceneEventData> {};
class CutSceneEventListener : public BaseEventListener<CutSceneEvent> {};

/// A pooled, authored sequence. Its track calls `OnReplaceModel`, `OnSlowMotion` and, at its end, `Stop`.
class CutScene : public BaseMono {
public:
    /// Leaves its object switched off until it is played.
    void Initialize() override;

    bool ShouldPlay() const { return !(playOnce && IsWatched()); }

    /// `showPlayer` is told, at most once, where the hero is handed back: nowhere if the cutscene has no stand-in.
    void Play(Delegate<> completed, Delegate<Transform*> showPlayer);
    void Stop();
    void OnSkip();
    void OnReplaceModel();
    void OnSlowMotion();

    /// Returns to the pools a frame later.
    void OnDespawn();

    bool snapCameraOnStart = false;
    bool hidePlayer = false;
    bool showPlayerOnStop = true;
    bool cameraFollowPlayerOnStop = true;

protected:
    virtual void OnPlay() {}
    virtual void OnStop() {}

private:
    DESCRIBED(CutScene);

    bool IsWatched() const { return isWatched && isWatched->Value(); }

    Ref<Sequencer> sequencePlayer;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<BooleanEvent> showHeaderEvent;
    Ref<CutSceneEvent> onCutScenePlayEvent;
    Ref<CutSceneEvent> onCutSceneStopEvent;
    Ref<BooleanVariable> isWatched;
    bool despawnOnStop = true;
    float skipTime = 0; ///< Where in the sequence a skip lands.
    bool playOnce = false;
    Ref<Feedback> slowMotionFeedback;
    bool isDestroy = false;
    bool canSkip = true; ///< From the second viewing on.

    Delegate<> onCompleted;
    Delegate<Transform*> onShowPlayer;
    Ref<CutSceneModelReplace> cutSceneModelReplace;
    bool stopped = false;
    bool skipped = false;
};

/// The scene that the very first launch opens with. Its track ends by calling `OnEndCutscene`.
class IntroCutScene : public BaseMono {
public:
    void DoEnable() override;
    void OnEndCutscene() { introDoneCutsceneEvent->Raise(); }

private:
    DESCRIBED(IntroCutScene);

    Ref<Event> hideFadingScreenEvent;
    Ref<Event> hideLaunchingScreen;
    Ref<Event> introDoneCutsceneEvent;
    Ref<Sequencer> _sequencePlayer;
};

} // namespace Quorvane2::inline CutScenes
