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

    /// Adds a count of the same thing to this toast while it is up, and keeps it up a while longer.
    bool TryAbsorb(const NotificationData& more);

private:
    DESCRIBED(NotificationItem);

    void Slide();
    void LeaveLater();
    bool IsSameThing(const NotificationData& other) const;

    Ref<Label> text1;
    Ref<Label> text2;
    Ref<Image> background;
    Ref<Image> icon;
    Ref<RectTransform> bg;
    Ref<RectTransform> container;
    float delayTime = 2; ///< Seconds from its arrival until it starts to leave.

    Ref<NotificationData> _shown;
    float _leavesAt = 0;
};

/// Queues toasts, and lets a burst of them out one by one.
class Notification : public BaseMono {
public:
    Notification() { tick = true; }

    /// One of the same thing as a toast that is up or waiting is added to that one instead.
    void Push(NotificationData* data);

    void Tick() override;

private:
    DESCRIBED(Notification);

    Ref<NotificationItem> notificationItemTemplate;
    Ref<RectTransform> content;

    bool TryMerge(const NotificationData& data);

    std::deque<Ref<NotificationData>> queue;
    std::vector<Ref<NotificationItem>> shown;
    float lastTimePush = 0;
};

} // namespace Quorvane2::inline UI
