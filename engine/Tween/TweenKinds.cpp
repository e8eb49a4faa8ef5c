/*
 * Builds the tweens that change values, transforms and time. A factory takes a blank state from
 * `StartTween` and, apart from `DelayedCall`, gives it two callbacks: `begin` reads where the
 * motion starts, and `apply` turns eased progress into a value and writes it. `begin` has to run
 * before `apply`, which uses what it stored. The two are separate functions, so they share that
 * start through a heap object which both keep alive.
 */
#include <algorithm>

#include "engine/Scene/Transform.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenState.h"

namespace Engine {

namespace {

template <class T>
T Between(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::is_same_v<T, Quat>) {
        return glm::normalize(glm::slerp(from, to, progress));
    } else {
        return LerpUnclamped(from, to, progress);
    }
}

/// A line through points, walked at an even speed.
class Polyline {
public:
    // `distances` holds the length of the line up to each point: (0,0,0), (3,0,0), (3,4,0) give 0,
    // 3, 7. The distance is worked out before the point is pushed, while `points.back()` is still
    // the one before it.
    void Add(const Vec3& point) {
        distances.push_back(points.empty() ? 0 : distances.back() + Distance(points.back(), point));
        points.push_back(point);
    }

    // Needs at least one point. Finds the first point strictly farther than the distance, so the
    // segment before it has a length even where points repeat. With distances 0, 3, 7, progress
    // 0.5 is 3.5, an eighth of the way from the second point to the third.
    Vec3 At(float progress) const {
        const float distance = Clamp01(progress) * distances.back();
        const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == points.size()) return points.back();
        return Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], distance));
    }

private:
    std::vector<Vec3> points;
    std::vector<float> distances;
};

// Needs at least one point. Clamping the index repeats the end points, which supplies the
// neighbours that the first and last spans lack.
Polyline CatmullRom(const std::vector<Vec3>& points, int subdivisions) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto at = [&](int index) { return points[Clamp(index, 0, last)]; };
    Polyline line;
    for (int index = 0; index < last; ++index) {
        const Vec3 span = at(index + 1) - at(index);
        const Vec3 leaving = (at(index + 1) - at(index - 1)) / 2.0f;
        const Vec3 arriving = (at(index + 2) - at(index)) / 2.0f;
        // Stops short of t = 1, since the next span adds that point as its own start; the last
        // point is added after the loops. Three points with 10 subdivisions give 21.
        for (int step = 0; step < subdivisions; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(subdivisions);
            line.Add(at(index) + span * (t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
        }
    }
    line.Add(points.back());
    return line;
}

// Reads x and z afresh at each write, so something else may move the transform sideways meanwhile.
template <class Getter>
Tween TweenHeight(Transform& transform, Getter get, void (Transform::*set)(const Vec3&), float to, float seconds) {
    const auto setHeight = [&transform, get, set](float height) {
        const Vec3 position = (transform.*get)();
        (transform.*set)({position.x, height, position.z});
    };
    return Tweens::To<float>(&transform, [&transform, get] { return (transform.*get)().y; }, setHeight, to, seconds);
}

} // namespace

template <class T>
Tween Tweens::To(const Object* target, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    struct Ends {
        std::optional<T> from;
        T to;
    };
    const auto ends = std::make_shared<Ends>(std::nullopt, to);
    const auto tween = StartTween(target, seconds);
    // Keeps a start that `playFromEnd` has already set.
    tween->begin = [ends, get] {
        if (!ends->from) ends->from = get();
    };
    tween->apply = [ends, set](float progress) { set(Between(*ends->from, ends->to, progress)); };
    // Swaps the ends: at 2 with a target of 8, it jumps to 8 and will play back to 2.
    tween->playFromEnd = [ends, get, set] {
        ends->from = std::exchange(ends->to, get());
        set(*ends->from);
    };
    return Tween(tween);
}

// The template's body is visible only here, so a type without a line below would fail to link.
template Tween Tweens::To(const Object*, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::To(const Object*, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tweens::To(const Object*, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Tweens::To(const Object*, std::function<Quat()>, std::function<void(Quat)>, Quat, float);
template Tween Tweens::To(const Object*, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tweens::DelayedCall(const Object* target, float seconds, std::function<void()> callback) {
    return Tween(StartTween(target, seconds)).OnComplete(std::move(callback));
}

Tween Tweens::Move(Transform& transform, const Vec3& to, float seconds) {
    return Property(transform, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween Tweens::MoveY(Transform& transform, float to, float seconds) {
    return TweenHeight(transform, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween Tweens::LocalMove(Transform& transform, const Vec3& to, float seconds) {
    return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Tweens::Scale(Transform& transform, const Vec3& to, float seconds) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Tweens::Rotate(Transform& transform, const Quat& to, float seconds) {
    return Property(transform, &Transform::Rotation, &Transform::SetRotation, to, seconds);
}

// Each arc is a parabola that peaks at `height` halfway. With 3 jumps, progress 0.5 gives 1.5, so
// `arc` is 0.5, the top of the second jump. At progress 1 `arc` is 0 and it lands on `to`.
Tween Tweens::Jump(Transform& transform, const Vec3& to, float height, int jumps, float seconds) {
    const auto from = std::make_shared<Vec3>();
    const auto tween = StartTween(&transform, seconds);
    tween->begin = [&transform, from] { *from = transform.Position(); };
    tween->apply = [=, &transform](float progress) {
        const float arc = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
        transform.SetPosition(Between(*from, to, progress) + Axis::Up * (4 * height * arc * (1 - arc)));
    };
    return Tween(tween).SetEase(Ease::Linear);
}

Tween Tweens::Path(Transform& transform, std::vector<Vec3> waypoints, float seconds, int subdivisions) {
    const auto line = std::make_shared<Polyline>();
    const auto tween = StartTween(&transform, seconds);
    // Puts the present position first unless the path already starts there, which also means that
    // `CatmullRom` never gets an empty list. With no subdivisions the line would be just its last
    // point, hence the minimum of 1.
    tween->begin = [=, &transform]() mutable {
        if (waypoints.empty() || waypoints.front() != transform.Position()) {
            waypoints.insert(waypoints.begin(), transform.Position());
        }
        *line = CatmullRom(waypoints, std::max(subdivisions, 1));
    };
    tween->apply = [&transform, line](float progress) { transform.SetPosition(line->At(progress)); };
    return Tween(tween);
}

} // namespace Engine
