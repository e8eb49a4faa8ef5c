/*
 * Places or turns an object from data set in content. The follower, billboard and rotator work
 * frame by frame, while the canvas binder reads its variable once at each enabling.
 */
#include "framework/Common/Placement.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"

namespace Velmora::inline Common {

ENGINE_TYPE(KeepFollow, BaseMono) {
    FIELD(target).Required();
    FIELD(flatRotation);
    METHOD(Follow);
}

ENGINE_TYPE(Billboard, BaseMono) {
    FIELD(mainCamera).Required();
}

ENGINE_ENUM(Rotator::Space, Self, World);

ENGINE_TYPE(Rotator, BaseMono) {
    FIELD(speed);
    FIELD(axis);
    FIELD(space);
    FIELD(unscaleTime);
    FIELD(resetOnEnable);
}

ENGINE_TYPE(CanvasCameraBinder, BaseMono) {
    FIELD(cameraVariable).Required();
    FIELD(canvas).Required();
}

void KeepFollow::Follow() {
    if (!target) return;
    // The flattened direction leaves out the target's pitch and roll, so one that looks 30 degrees
    // down gives the same rotation as one that looks level the same way.
    const Quat rotation = flatRotation ? LookRotation(Flat(target->Forward())) : target->Rotation();
    GetTransform().SetPositionAndRotation(target->Position(), rotation);
}

void Billboard::LateTick() {
    if (const Ref<Camera> camera = mainCamera->Value()) GetTransform().SetForward(camera->GetTransform().Forward());
}

void Rotator::DoEnable() {
    // Filled at the first enabling only, so a later reset goes back to that rotation and not to
    // where the last spin ended.
    if (!firstRotation) firstRotation = GetTransform().Rotation();
    if (resetOnEnable) GetTransform().SetRotation(*firstRotation);
}

void Rotator::Tick() {
    Transform& transform = GetTransform();
    const Quat turn = AngleAxis(speed * (unscaleTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()), axis);
    // The side of the product picks the axes: on the right the turn is about the object's own, on
    // the left about the world's. Normalising each time keeps rounding errors from building up
    // over many frames.
    if (space == Space::Self) {
        transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * turn));
    } else {
        transform.SetRotation(glm::normalize(turn * transform.Rotation()));
    }
}

void CanvasCameraBinder::DoEnable() {
    canvas->SetWorldCamera(cameraVariable->Value().Get());
}

} // namespace Velmora::inline Common
