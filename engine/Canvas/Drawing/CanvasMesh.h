#pragma once

#include <span>
#include <vector>

#include "engine/Render/DrawQueue.h"
#include "engine/Render/Texture.h"

namespace Engine {

/// Flat triangles, in sections that each have one texture and material, drawn in the order they were added.
class CanvasMesh {
public:
    struct Section {
        Ref<Texture> texture;
        Ref<Material> material;
        BlendMode blend = BlendMode::Alpha;
        std::vector<QuadVertex> vertices;
        std::vector<std::uint32_t> indices;
        Vec2 min{Infinity};
        Vec2 max{-Infinity};

        QuadStyle Style() const { return {.texture = texture.Get(), .material = material.Get(), .blend = blend}; }
        Rect Extent() const { return Rect::FromCorners(min, max); }
    };

    static constexpr Rect WholeTexture{0, 0, 1, 1};

    /// Keeps the memory of its vertices, but lets go of its textures and materials, which may be large and unused.
    void Clear();

    /// What is added from now on is drawn with these. Until it is called, that is plain colour.
    void Use(Texture* texture, Material* material, BlendMode blend = BlendMode::Alpha);

    /// Returns its index, which counts from the last change of texture or material.
    int AddVertex(Vec2 position, Color32 color, Vec2 uv = {}, const Vec4& extra = {});
    void AddTriangle(int a, int b, int c);

    /// Joins the last four vertices, which go round.
    void CloseQuad();
    void AddQuad(const Rect& area, Color32 color, const Rect& uv = WholeTexture, const Vec4& extra = {});

    std::span<const Section> Sections() const { return std::span(sections).first(sectionCount); }

    /// Draws all of it in the world.
    void Submit(DrawQueue& queue, const Mat4& toWorld, const Color& tint, bool onTop) const;

    /// Adds a section's vertices to a list, moved and tinted.
    static void AppendVertices(const Section& section, const Mat4& matrix, const Color& tint,
                               std::vector<QuadVertex>& placed);

private:
    Section& Current();

    std::vector<Section> sections;
    std::size_t sectionCount = 0;
};

} // namespace Engine
