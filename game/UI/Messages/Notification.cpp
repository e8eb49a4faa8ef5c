/*
 * Lets queued toasts out one at a time and animates each from entry to exit. Tick spawns a pooled
 * item for the front request and calls Setup, which fills it, rebuilds its layout and starts the
 * slide. The last tween gives the item back to the pool.
 */
#include "game/UI/Messages/Notification.h"

#include "engine/Canvas/CanvasTweens.h"
#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Core/Time.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"

namespace Quorvane2::inline UI {
namespace {

constexpr float SecondsBetweenToasts = 0.2f;
constexpr float ToastSlideSeconds = 0.2f;
constexpr float ToastEntryX = 497;
constexpr float ToastExitX = -500;

// A reused item still has the state of its last toast, so the line is switched on as well as off.
void ShowToastLine(Label& label, const std::string& text) {
    label.GetSceneObject().SetActive(!text.empty());
    if (!text.empty()) label.SetText(text);
}

void ShowToastPicture(Image& image, Sprite* sprite) {
    image.SetEnabled(sprite != nullptr);
    if (sprite) image.SetOverrideSprite(sprite);
}

} // namespace

ENGINE_TYPE(NotificationItem, BaseMono) {
    FIELD(text1).Required();
    FIELD(text2).Required();
    FIELD(background).Required();
    FIELD(icon).Required();
    FIELD(bg).Required();
    FIELD(container).Required();
    FIELD(delayTime).AtLeast(0);
}

ENGINE_TYPE(Notification, BaseMono) {
    FIELD(notificationItemTemplate).Required();
    FIELD(content).Required();
    METHOD(Push);
}

void NotificationItem::Setup(const NotificationData& data) {
    ShowToastLine(*text1, data.text1);
    ShowToastLine(*text2, data.text2);
    ShowToastPicture(*background, data.backGround.Get());
    ShowToastPicture(*icon, data.icon.Get());
    Layout::RebuildNow(*bg);
    BehaviourExtension::WaitForEndOfFrame(*this, [this] { Layout::RebuildNow(*container); });
    Slide();
}

void NotificationItem::Slide() {
    // Tweens left from an earlier use would pull at the same rects and could despawn the item too
    // early.
    Tweens::Kill(this);
    container->SetAnchoredPosition({ToastEntryX, 0});
    bg->SetAnchoredPosition({0, 0});
    const auto slide = [this](RectTransform& rect, float x) {
        return Tweens::AnchoredX(rect, x, ToastSlideSeconds).SetUnscaled().SetTarget(this);
    };
    slide(*container, 0);
    slide(*container, ToastExitX).SetDelay(delayTime);
    // With a delayTime of 2, the container arrives at 0.2 s, both rects leave from 2 s on, and the
    // item is despawned at 2.2 s.
    slide(*bg, ToastExitX).SetDelay(delayTime).OnComplete([this] { pools->Despawn(GetSceneObject()); });
}

void Notification::Tick() {
    if (queue.empty() || Time::UnscaledNow() - lastTimePush <= SecondsBetweenToasts) return;
    lastTimePush = Time::UnscaledNow();
    const Ref<NotificationData> request = queue.front();
    queue.pop_front();
    // A null request shows nothing but still uses up its turn, as lastTimePush is already set.
    if (request) pools->Spawn(notificationItemTemplate, content.Get()).Setup(*request);
}

} // namespace Quorvane2::inline UI
