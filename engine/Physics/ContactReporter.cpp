/*
 * Turns the overlaps of watched colliders into enter, stay and exit calls once per physics phase.
 * The constructor builds a symmetric table of meeting layers, and Watch collects the bodies whose
 * objects have a listener. Update keeps two sorted lists of touches, this frame's and the last
 * one's, and compares them by their stints to choose the stage. A pair is stored from the side of
 * its watched collider, so when both sides are watched it appears twice, and each entry goes to
 * the audience of its own self.
 */
#include "engine/Physics/ContactReporter.h"

#include <algorithm>

#include "engine/Content/Content.h"
#include "engine/Core/Frame.h"
#include "engine/Core/Service.h"
#include "engine/Reflection/Describe.h"

namespace Engine {
namespace {

/// The objects whose components hear of a collider's contacts. The second may be null.
std::array<SceneObject*, 2> AudienceOf(const Collider& collider) {
    SceneObject* own = &collider.GetSceneObject();
    // The body may sit on the collider's own object. The second entry is then null, so that the
    // object's components aren't called twice for one touch.
    const Rigidbody* body = own->GetComponentInParent<Rigidbody>();
    return {own, body && &body->GetSceneObject() != own ? &body->GetSceneObject() : nullptr};
}

bool IsRunning(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

} // namespace

ENGINE_TYPE(LayerMatrix, Asset) {
    FIELD(meets);
}

// A key that names no layer would add nothing useful to the table, so it is reported under its own
// path, such as "meets/" followed by the key.
void LayerMatrix::Validate(Validation& check) const {
    for (const auto& entry : meets)
        check.Require(LayerByName(entry.first) >= 0, "meets/" + entry.first, "is not a layer");
}

ContactReporter::ContactReporter() {
    Frame::On(Phase::Physics).Add(nullptr, [this] { Update(); });
    const auto* matrix = Content::Find<LayerMatrix>("settings/contacts");
    // Without the asset the masks keep their initial value.
    if (!matrix) return;
    for (const auto& [name, others] : matrix->meets) {
        const LayerMask own = LayerMask::Named({name});
        for (int layer = 0; layer < LayerCount; ++layer) {
            // Both directions are filled from one entry. If A lists B, the row of A gains B here
            // and the row of B gains A on the next line, so it doesn't matter which side the asset
            // names, and naming both changes nothing.
            if (own.Contains(layer)) meets[layer] = meets[layer] | others;
            if (others.Contains(layer)) meets[layer] = meets[layer] | own;
        }
    }
}

// The audience is examined once, at this call. A listener component added afterwards isn't noticed
// until the body is watched again. The pointer is kept as it is, so the body must stay at its
// address until Unwatch.
void ContactReporter::Watch(CollisionBody& body) {
    const bool heard = std::ranges::any_of(AudienceOf(*body.collider), [](const SceneObject* object) {
        return object && (object->GetComponent<ITriggerListener>() || object->GetComponent<ICollisionListener>());
    });
    if (heard) watched.push_back(&body);
}

void ContactReporter::Update() {
    // Everything is found before anything is reported, since a listener may move, spawn or destroy colliders.
    std::swap(touches, lastTouches);
    // The swap has just put the previous result into lastTouches. FindTouches clears and refills
    // the older list, whose storage is thereby reused.
    FindTouches();
    for (const Touch& touch : lastTouches) {
        // The search needs both lists sorted by stints, which FindTouches sees to. Exits go out
        // before enters and stays, and without the IsRunning test, as a collider that was switched
        // off still owes its exit.
        if (!std::ranges::binary_search(touches, touch.stints, {}, &Touch::stints)) Report(touch, Stage::Exit);
    }
    for (const Touch& touch : touches) {
        const bool known = std::ranges::binary_search(lastTouches, touch.stints, {}, &Touch::stints);
        // Tested again for each touch, because a listener called earlier in this pass may have
        // disabled or destroyed either collider.
        if (IsRunning(touch.self) && IsRunning(touch.other)) Report(touch, known ? Stage::Stay : Stage::Enter);
    }
}

// Leaves touches sorted by the stint of self and then of other. With nothing watched it returns
// before the world is refreshed, but after clearing, so that old touches still end.
void ContactReporter::FindTouches() {
    touches.clear();
    if (watched.empty()) return;
    CollisionWorld& world = Service<CollisionWorld>();
    // The shapes and bounds read below come from the world's bodies, so they are brought up to
    // date first.
    world.Refresh();
    for (const CollisionBody* self : watched) {
        // An empty mask has no first layer to pick a row of the table with.
        if (!self->layer.bits) continue;
        world.ForEachNear(self->shape.WorldBounds(), meets[self->layer.FirstLayer()], [&](const CollisionBody& other) {
            // Skips the body itself as well as other colliders on the same object.
            if (&other.collider->GetSceneObject() == &self->collider->GetSceneObject()) return;
            if (const auto contact = self->shape.ContactWith(other.shape))
                touches.push_back({{self->stint, other.stint},
                                   self->collider,
                                   other.collider,
                                   *contact,
                                   self->collider->IsTrigger() || other.collider->IsTrigger()});
        });
    }
    std::ranges::sort(touches, {}, &Touch::stints);
}

void ContactReporter::Report(const Touch& touch, Stage stage) {
    // Exits arrive here untested. The audience is looked up through self, and the listener is
    // handed a reference to other, so neither may be gone.
    if (!touch.self || !touch.other.IsInMemory()) return;
    for (const SceneObject* object : AudienceOf(*touch.self)) {
        // By index, with the size read anew each time, since a called component may add or remove
        // others and so invalidate an iterator. The test of object covers the empty second place
        // of the audience.
        for (size_t index = 0; object && index < object->Components().size(); ++index) {
            Component& component = *object->Components()[index];
            if (component.IsActiveAndEnabled()) Guarded(&component, [&] { Tell(component, touch, stage); });
        }
    }
}

void ContactReporter::Tell(Component& listener, const Touch& touch, Stage stage) {
    // Indexed by Stage, so these arrays must keep the order of the enum: Enter is 0, Stay is 1 and
    // Exit is 2.
    static constexpr std::array TriggerCalls{&ITriggerListener::OnTriggerEnter, &ITriggerListener::OnTriggerStay,
                                             &ITriggerListener::OnTriggerExit};
    static constexpr std::array CollisionCalls{&ICollisionListener::OnCollisionEnter,
                                               &ICollisionListener::OnCollisionStay,
                                               &ICollisionListener::OnCollisionExit};
    // The flag was stored when the touch was found, so an exit goes to the kind of listener that
    // fitted the pair then, even if a collider's trigger setting has changed since. A component
    // without the fitting interface fails the cast and is passed over.
    if (touch.trigger) {
        if (auto* hearer = dynamic_cast<ITriggerListener*>(&listener))
            (hearer->*TriggerCalls[size_t(stage)])(*touch.other);
    } else if (auto* hearer = dynamic_cast<ICollisionListener*>(&listener)) {
        (hearer->*CollisionCalls[size_t(stage)])({touch.other, touch.contact.point, touch.contact.normal});
    }
}

} // namespace Engine
