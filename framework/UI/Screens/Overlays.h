#pragma once

#include "engine/Core/Signal.h"
#include "engine/Tween/Tween.h"
#include "framework/Core/BaseMono.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Velmora::inline UI {

/// Hides the world around a short transition. It fades on game time; a fade that is cut short never completes.
class BlackScreen : public BaseMono {
public:
    void Initialize() override;

    void Show(float duration, Delegate<> onCompleted = {});
    void Hide(float duration, Delegate<> onCompleted = {});

    /// At once. For a new scene: leaving the old one stops every fade where it is.
    void Clear();

private:
    DESCRIBED(BlackScreen);

    Ref<Image> image;
    Tween fadeTween;
};

/// Writes "Loading" and counts dots after it.
class LoadingText : public BaseMono {
public:
    void DoEnable() override;
    void DoDisable() override { routine.Stop(); }

private:
    DESCRIBED(LoadingText);

    Routine IELoading();

    Ref<Label> text;
    RoutineHandle routine;
};

/// Swallows all touches while content has it switched on.
class ScreenBlocker : public BaseMono {
public:
    void Initialize() override { GetSceneObject().KeepAcrossScenes(); }
};

} // namespace Velmora::inline UI
