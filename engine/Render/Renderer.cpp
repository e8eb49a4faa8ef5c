/*
 * Keeps each enabled renderer in the list behind `Running<Renderer>()`, and tests a renderer's
 * world bounds against the running cameras.
 */
#include "engine/Render/Renderer.h"

#include "engine/Core/LiveList.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"

namespace Engine {

ENGINE_TYPE(Renderer, Component) {
    FIELD(material);
    FIELD(sortingOrder);
    FIELD(values);
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Bounds bounds = WorldBounds();
    bool seen = false;
    Running<Camera>().ForEach([&](const Camera& camera) {
        // Once one camera matches, `seen` short-circuits the mask and frustum tests for the rest.
        seen = seen || (camera.cullingMask.Contains(GetSceneObject().Layer()) && camera.GetFrustum().Touches(bounds));
    });
    return seen;
}

void Renderer::OnEnable() {
    Running<Renderer>().Add(*this);
}

void Renderer::OnDisable() {
    Running<Renderer>().Remove(*this);
}

} // namespace Engine
