#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/Math/Curve.h"
#include "engine/Math/Vectors.h"
#include "engine/Scene/Routine.h"

namespace Engine {

class Transform;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A change over time that is under way. Its settings chain, straight after it is made.
/// It ends by itself, without completing, when its target is destroyed; so its callbacks may capture the target.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> started) : state(std::move(started)) {}

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;

    /// The start value is read when the delay is over.
    Tween SetDelay(float seconds) const;

    /// How many times it plays in all; -1 for ever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled(bool unscaled = true) const;

    /// What `Tweens::Kill` knows it by, in place of the object it changes. It then ends with either of them.
    Tween SetTarget(const Object* target) const;
    Tween SetId(std::string id) const;

    /// Jumps to the given value at once, and plays from there to the present one.
    Tween From() const;

    Tween OnComplete(std::function<void()> callback) const;

    /// Neither completed nor killed.
    bool IsActive() const;

    /// With `complete` it jumps to its end and completes, inside the call.
    void Kill(bool complete = false) const;

    /// For a routine to `co_await`.
    Wait WaitForCompletion() const;

private:
    friend class TweenSequence;

    std::weak_ptr<TweenState> state;
};

/// Tweens and pauses, one after another, as one tween. It is linear unless an ease is set.
class TweenSequence : public Tween {
public:
    explicit TweenSequence(const Object* target);

    TweenSequence& Append(const Tween& tween);

    /// Plays along with what was appended last.
    TweenSequence& Join(const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
};

/// Tweens advance only through `Tweens::Advance`, which the framework's ticker calls once a frame. A tween first
/// moves in the frame after the one that made it, so that it is seen at its start value.
namespace Tweens {

/// Takes what `get` gives at the start to `to`. For float, `Vec2`, `Vec3`, `Quat` and `Color`.
template <class T>
Tween To(const Object* target, std::function<T()> get, std::function<void(T)> set, T to, float seconds);

/// The same from a given start.
template <class T>
Tween Value(const Object* target, T from, T to, float seconds, std::type_identity_t<std::function<void(T)>> set) {
    return To<T>(target, [from] { return from; }, std::move(set), to, seconds);
}

/// Takes a property of `target` to `to`: `get` and `set` are its accessors, or calls that take the target first.
template <class T, class Target>
Tween Property(Target& target, auto get, auto set, T to, float seconds) {
    return To<T>(&target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

Tween DelayedCall(const Object* target, float seconds, std::function<void()> callback);

Tween Move(Transform& transform, const Vec3& to, float seconds);
Tween MoveY(Transform& transform, float to, float seconds);
Tween LocalMove(Transform& transform, const Vec3& to, float seconds);
Tween Scale(Transform& transform, const Vec3& to, float seconds);
Tween Rotate(Transform& transform, const Quat& to, float seconds);

/// Moves to `to` in `jumps` arcs, each `height` above the straight line. It is linear unless an ease is set.
Tween Jump(Transform& transform, const Vec3& to, float height, int jumps, float seconds);

/// Moves at an even speed along a Catmull-Rom curve from where it is through `waypoints`.
Tween Path(Transform& transform, std::vector<Vec3> waypoints, float seconds, int subdivisions = 10);

/// See `Tween::Kill`.
void Kill(const Object* target, bool complete = false);
void Kill(const std::string& id, bool complete = false);
void KillAll(bool complete = false);

bool IsTweening(const Object* target);

void Advance(float deltaTime, float unscaledDeltaTime);

} // namespace Tweens

} // namespace Engine
