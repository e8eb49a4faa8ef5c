#pragma once

#include "engine/Canvas/Drawing/CanvasMesh.h"
#include "engine/Canvas/Widget.h"

namespace Engine {

/// A widget that draws. Its mesh is built when it is about to be drawn, and again only after a change.
/// The graphics of one object are drawn in their order, and then its children.
class Graphic : public Widget {
public:
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { Change(color, value); }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// Null for the plain one.
    Material* GetMaterial() const { return material.Get(); }
    void SetMaterial(Material* value) { Change(material, Ref<Material>(value)); }

    /// Whether touches stop at its rectangle, however transparent it is.
    bool TakesTouches() const override { return raycastTarget; }

    const CanvasMesh* Drawing() override;

protected:
    /// Fills an empty mesh in the space of `LocalRect`, giving the vertices its colour.
    virtual void BuildMesh(CanvasMesh& mesh) = 0;
    /// The old mesh goes at once: a widget that is not drawn again, as in a closed screen, keeps nothing it showed.
    void SetMeshDirty() {
        meshedRect.reset();
        builtMesh.Clear();
    }

    /// Sets a member that the mesh depends on. Returns whether that changed it.
    template <class T>
    bool Change(T& member, const T& value) {
        if (member == value) return false;
        member = value;
        SetMeshDirty();
        return true;
    }

    bool raycastTarget = true;

private:
    DESCRIBED(Graphic);

    Color color;
    Ref<Material> material;

    CanvasMesh builtMesh;
    std::optional<Rect> meshedRect;
};

} // namespace Engine
