#include "game/UI/Messages/Notification.h"

#include <algorithm>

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

void ShowToastLine(Label& label, const std::string& text) {
    label.GetSceneObject().SetActive(!text.empty());
    if (!text.empty()) label.SetText(text);
}

void ShowToastPicture(Image& image, Sprite* sprite) {
    image.SetEnabled(sprite != nullptr);
    if (sprite) image.SetOverrideSprite(sprite);
}

Ref<NotificationData> Copy(const NotificationData& data) {
    const auto copy = New<NotificationData>(data.text1, data.text2, data.backGround, data.icon);
    copy->amount = data.amount;
    return copy;
}

} // namespace

ENGINE_TYPE(NotificationItem, BaseMono) {
    FIELD(text1).Required();
    FIELD(text2).Required();
    FIELD(background).Required();
    FIELD(icon).Required();
    FIELD(bg).Required();
    FIELD(container).Required();
    FIELD(delayTime);
}

ENGINE_TYPE(Notification, BaseMono) {
    FIELD(notificationItemTemplate).Required();
    FIELD(content).Required();
    METHOD(Push);
}

void NotificationItem::Setup(const NotificationData& data) {
    _shown = Copy(data);
    ShowToastLine(*text1, data.text1);
    ShowToastLine(*text2, data.text2);
    ShowToastPicture(*background, data.backGround.Get());
    ShowToastPicture(*icon, data.icon.Get());
    Layout::RebuildNow(*bg);
    BehaviourExtension::WaitForEndOfFrame(*this, [this] { Layout::RebuildNow(*container); });
    Slide();
}

bool NotificationItem::IsSameThing(const NotificationData& other) const {
    return _shown && _shown->amount > 0 && other.amount > 0 && _shown->text1 == other.text1 &&
           _shown->icon == other.icon && _shown->backGround == other.backGround;
}

bool NotificationItem::TryAbsorb(const NotificationData& more) {
    // One that has begun to leave is let go: a new toast is better than one that turns back.
    if (!GetSceneObject().ActiveInHierarchy() || !IsSameThing(more) || Time::UnscaledNow() >= _leavesAt) return false;
    _shown->amount += more.amount;
    _shown->text2 = fmt::format("x{}", _shown->amount);
    ShowToastLine(*text2, _shown->text2);
    LeaveLater();
    return true;
}

void NotificationItem::Slide() {
    Tweens::Kill(this);
    container->SetAnchoredPosition({ToastEntryX, 0});
    LeaveLater();
}

void NotificationItem::LeaveLater() {
    Tweens::Kill(this);
    container->SetAnchoredPosition({container->AnchoredPosition().x, 0});
    bg->SetAnchoredPosition({0, 0});
    const float arrival = container->AnchoredPosition().x / ToastEntryX * ToastSlideSeconds;
    _leavesAt = Time::UnscaledNow() + arrival + delayTime;
    const auto slide = [this](RectTransform& rect, float x, float seconds) {
        return Tweens::AnchoredX(rect, x, seconds).SetUnscaled().SetTarget(this);
    };
    if (arrival > 0) slide(*container, 0, arrival);
    slide(*container, ToastExitX, ToastSlideSeconds).SetDelay(arrival + delayTime);
    slide(*bg, ToastExitX, ToastSlideSeconds).SetDelay(arrival + delayTime).OnComplete([this] {
        pools->Despawn(GetSceneObject());
    });
}

void Notification::Push(NotificationData* data) {
    if (data && TryMerge(*data)) return;
    queue.emplace_back(data);
}

bool Notification::TryMerge(const NotificationData& data) {
    if (data.amount <= 0) return false;
    for (Ref<NotificationData>& waiting : queue) {
        if (!waiting || waiting->amount <= 0 || waiting->text1 != data.text1 || waiting->icon != data.icon ||
            waiting->backGround != data.backGround)
            continue;
        // A copy, since one request may be shared by several pickups.
        waiting = Copy(*waiting);
        waiting->amount += data.amount;
        waiting->text2 = fmt::format("x{}", waiting->amount);
        return true;
    }
    std::erase_if(
        shown, [](const Ref<NotificationItem>& item) { return !item || !item->GetSceneObject().ActiveInHierarchy(); });
    return std::ranges::any_of(shown, [&](const Ref<NotificationItem>& item) { return item->TryAbsorb(data); });
}

void Notification::Tick() {
    if (queue.empty() || Time::UnscaledNow() - lastTimePush <= SecondsBetweenToasts) return;
    lastTimePush = Time::UnscaledNow();
    const Ref<NotificationData> request = queue.front();
    queue.pop_front();
    if (!request) return;
    NotificationItem& item = pools->Spawn(notificationItemTemplate, content.Get());
    item.Setup(*request);
    shown.emplace_back(&item);
}

} // namespace Quorvane2::inline UI
