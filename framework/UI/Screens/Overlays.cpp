/*
 * Covers the screen during transitions: a black image that fades in and out, a text with running
 * dots, and a blocker for touches. BlackScreen keeps one tween handle and kills the old fade
 * before starting another, so two never write the alpha together.
 */
#include "framework/UI/Screens/Overlays.h"

#include "engine/Canvas/CanvasTweens.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"

namespace Velmora::inline UI {
namespace {

constexpr float SecondsPerDot = 0.3f;
constexpr std::size_t MostDots = 3;

} // namespace

ENGINE_TYPE(BlackScreen, BaseMono) {
    FIELD(image).Required();
    METHOD(Clear);
}

ENGINE_TYPE(LoadingText, BaseMono) {
    FIELD(text).Required();
}

ENGINE_TYPE(ScreenBlocker, BaseMono) {}

void BlackScreen::Initialize() {
    image->GetSceneObject().SetActive(false);
    GetSceneObject().KeepAcrossScenes();
}

void BlackScreen::Show(float duration, Delegate<> onCompleted) {
    image->GetSceneObject().SetActive(true);
    // Starts from clear even if an earlier fade left some black, whereas Hide starts from the
    // alpha it finds.
    image->SetAlpha(0);
    fadeTween.Kill();
    fadeTween = Tweens::Fade(*image, 1, duration).OnComplete(onCompleted);
}

void BlackScreen::Clear() {
    fadeTween.Kill();
    image->GetSceneObject().SetActive(false);
}

void BlackScreen::Hide(float duration, Delegate<> onCompleted) {
    fadeTween.Kill();
    fadeTween = Tweens::Fade(*image, 0, duration).OnComplete([this, onCompleted] {
        // Switched off before the callback, so a Show made from there is not undone.
        image->GetSceneObject().SetActive(false);
        onCompleted();
    });
}

void LoadingText::DoEnable() {
    routine.Stop();
    routine = StartRoutine(IELoading());
}

Routine LoadingText::IELoading() {
    // Counts 0, 1, 2, 3 and back to 0, a round of 1.2 real seconds.
    for (std::size_t dots = 0;; dots = (dots + 1) % (MostDots + 1)) {
        text->SetText("Loading" + std::string(dots, '.'));
        co_await WaitRealSeconds(SecondsPerDot);
    }
}

} // namespace Velmora::inline UI
