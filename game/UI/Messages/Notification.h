#pragma once

#include <deque>

#include "framework/Core/BaseMono.h"
#include "framework/Events/RequestEvents.h"
#include "game/Namespaces.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
} // namespace Engine

namespace Quorvane2::inline UI {

/// One pooled toast. It slides in from the right, stays a while and leaves to the left, on unscaled time.
class NotificationItem : public BaseMono {
public:
    void Setup(const NotificationData& data);

private:
    DESCRIBED(NotificationItem);

    void Slide();

    Ref<Label> text1;
    Ref<Label> text2;
    Ref<Image> background;
    Ref<Image> icon;
    Ref<RectTransform> bg;
    Ref<RectTransform> container;
    float delayTime = 2; ///< Seconds from its arrival until it starts to leave.
};

/// Queues toasts, and lets a burst of them out one by one.
class Notification : public BaseMono {
public:
    Notification() { tick = true; }

    /// Shows nothing yet: the toast waits its turn behind those that came before it.
    void Push(NotificationData* data) { queue.emplace_back(data); }

    void Tick() override;

private:
    DESCRIBED(Notification);

    Ref<NotificationItem> notificationItemTemplate;
    Ref<RectTransform> content;

    std::deque<Ref<NotificationData>> queue;
    float lastTimePush = 0;
};

} // namespace Quorvane2::inline UI
