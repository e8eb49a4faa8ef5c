#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Physics/CollisionWorld.h"
#include "engine/Physics/Contacts.h"

namespace Engine {

/// Finds and reports contacts, private to this module. Only colliders that somebody listens to cost anything.
class ContactReporter {
public:
    ContactReporter();

    /// Does nothing for a body that nobody listens to.
    void Watch(CollisionBody& body);
    void Unwatch(CollisionBody& body) { std::erase(watched, &body); }

private:
    enum class Stage { Enter, Stay, Exit };

    struct Touch {
        std::pair<std::uint64_t, std::uint64_t> stints;
        Ref<Collider> self;
        Ref<Collider> other;
        ShapeContact contact;
        bool trigger = false;
    };

    void Update();
    void FindTouches();
    static void Report(const Touch& touch, Stage stage);
    static void Tell(Component& listener, const Touch& touch, Stage stage);

    std::array<LayerMask, LayerCount> meets{};
    std::vector<CollisionBody*> watched;
    std::vector<Touch> touches;
    std::vector<Touch> lastTouches;
};

} // namespace Engine
