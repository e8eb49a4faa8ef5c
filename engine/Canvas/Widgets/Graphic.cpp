/*
 * Builds a graphic's mesh on demand: Drawing fills it again when the rectangle has changed or
 * SetMeshDirty has reset `meshedRect`.
 */
#include "engine/Canvas/Widgets/Graphic.h"

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(Graphic, Widget) {
    FIELD(color);
    FIELD(material);
    FIELD(raycastTarget);
    METHOD(SetColor);
    METHOD(SetAlpha);
}

const CanvasMesh* Graphic::Drawing() {
    // A fully transparent graphic returns before any building.
    if (color.a <= 0) return nullptr;
    const Rect& rect = GetRectTransform().LocalRect();
    if (meshedRect != rect) {
        meshedRect = rect;
        builtMesh.Clear();
        builtMesh.Use(nullptr, material.Get());
        BuildMesh(builtMesh);
    }
    return &builtMesh;
}

} // namespace Engine
