#pragma once

#include <string_view>

#include "engine/Math/Vectors.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// What an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// An object's place in the hierarchy and in space. World values are worked out when they are read.
/// An object whose content lists a subclass, as those of a canvas do, has that in place of the plain one.
class Transform : public Component {
public:
    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return Engine::EulerAngles(localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    /// The world scale, as near as three numbers can say it.
    Vec3 LossyScale() const;

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    void SetForward(const Vec3& direction) { SetRotation(LookRotation(direction)); }
    void LookAt(const Vec3& point) { SetForward(point - Position()); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

    /// Directions are only rotated.
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return Inverse(Rotation()) * world; }

    Transform* Parent() const { return parent; }
    Transform& Root();

    /// With no parent the object goes to the root of the active scene. Throws for a parent that is under it.
    void SetParent(Transform* newParent, Keep keep = Keep::WorldPose);

    /// Those destroyed in this frame are still among them. Copy the list before giving any of them a new parent.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& GetChild(int index) const { return *children.at(index); }

    /// True for itself as well.
    bool IsChildOf(const Transform& other) const;

    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// The child at a path such as "Body/Head", or null.
    Transform* Find(std::string_view path) const;

    /// The nearest object of that name anywhere below, or null.
    Transform* FindDescendant(std::string_view name) const;

    /// Calls `OnMoved` on `watcher` when the world pose changes. It is told once, until the pose is read again.
    class Watcher {
    public:
        virtual void OnMoved() = 0;

    protected:
        ~Watcher() = default;
    };
    void Watch(Watcher& watcher) { watchers.push_back(&watcher); }
    void Unwatch(Watcher& watcher) { std::erase(watchers, &watcher); }

protected:
    /// Someone has set the position, locally or in the world.
    virtual void OnPositionSet() {}

    /// Sets the local position without that notice.
    void PlaceLocally(const Vec3& position);

private:
    DESCRIBED(Transform);
    friend class Hierarchy;

    void MarkMoved();
    void UpdateWorldPose() const;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::vector<Watcher*> watchers;

    mutable Mat4 localToWorld;
    mutable Quat worldRotation;
    mutable bool moved = true;
};

} // namespace Engine
