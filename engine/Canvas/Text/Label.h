#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Canvas/Text/TextBlock.h"
#include "engine/Canvas/Widgets/Graphic.h"

namespace Engine {

/// Rich text (see `Markup`) in a rectangle, which it wraps and shrinks to fit. It shows a text as it is given, or the
/// translation of a term, and then follows the language. Setting what it already shows costs nothing.
/// It is drawn with its font's material, and takes no touches unless it is told to.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    /// What it shows, tags and all.
    const std::string& Text() const;
    void SetText(const std::string& value);

    /// A term that has no translation is shown itself.
    const std::string& Term() const { return term; }
    void SetTerm(const std::string& value);

    /// From now on "{name}" in its text or translation stands for `value`.
    void SetParameter(const std::string& name, const std::string& value);

    /// What "<sprite=0>" and the following stand for.

    /// The size of the letters as shown, after any shrinking.
    float FittedSize() const { return Block().FittedSize(Box()); }

    const std::vector<TextLink>& Links() const { return Block().Links(); }

    /// The index of the link at a point of the screen, or -1.
    int LinkAt(Vec2 screen) const;

    LayoutSize Measure(int axis) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void BuildMesh(CanvasMesh& mesh) override;

private:
    DESCRIBED(Label);

    void Refresh();
    std::string Compose() const;
    const TextBlock& Block() const;
    TextBox Box() const;

    std::string text;
    std::string term;
    std::map<std::string, std::string> parameters;
    Ref<TextStyle> style;
    float size = 0; ///< 0 for the style's.
    Alignment align = Alignment::Center;
    Padding padding;
    bool wrap = true;
    float minScale = 0.6f; ///< How far it may shrink to fit; 1 for not at all.
    std::vector<Ref<Sprite>> sprites;

    mutable std::optional<std::string> shown;
    mutable std::optional<TextBlock> block;
};

} // namespace Engine
