/*
 * Keeps a mesh of the text, rebuilt in Submit after SetText or SetColor has cleared `meshed`,
 * while alpha is applied only at submission.
 */
#include "engine/Canvas/Text/WorldText.h"

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(WorldText, FlatRenderer) {
    FIELD(text);
    FIELD(style).Default("ui/styles/outlined");
    FIELD(size);
    FIELD(color);
    FIELD(sprites);
    METHOD(SetText);
}

void WorldText::SetText(const std::string& value) {
    meshed &= value == text;
    text = value;
}

void WorldText::SetColor(const Color& value) {
    meshed &= value.WithAlpha(1) == color.WithAlpha(1);
    color = value;
}

Bounds WorldText::WorldBounds() const {
    // Hardly a letter is wider than an em, so this needs no measuring.
    return BoundsWithin(size * (1 + static_cast<float>(text.size()) / 2));
}

void WorldText::Submit(DrawQueue& queue) {
    // Returning first leaves `meshed` alone, so a changed text is built only once it shows.
    if (color.a <= 0) return;
    if (!std::exchange(meshed, true)) {
        mesh.Clear();
        // A box without an area neither wraps nor shrinks the text.
        TextBlock(text, *style).AddTo(mesh, {.size = size}, color.WithAlpha(1), sprites);
    }
    mesh.Submit(queue, Facing(queue) * GetTransform().LocalToWorld(), Color::White().WithAlpha(color.a), onTop);
}

} // namespace Engine
