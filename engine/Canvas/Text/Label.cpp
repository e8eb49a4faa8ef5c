/*
 * Turns a text or a translated term into one composed string and keeps it with the TextBlock
 * measured from it. Setters and language refreshes go through Refresh, which drops the block and
 * marks mesh and layout dirty only when the composed string differs. Drawing and link lookup both
 * use Block and Box, so a link is found where it was drawn.
 */
#include "engine/Canvas/Text/Label.h"

#include "engine/Reflection/Describe.h"
#include "engine/Text/Localization.h"

namespace Engine {

ENGINE_TYPE(Label, Graphic) {
    FIELD(text);
    FIELD(term).Term();
    FIELD(parameters);
    FIELD(style).Default("ui/styles/body");
    FIELD(size);
    FIELD(align);
    FIELD(padding);
    FIELD(wrap);
    FIELD(minScale);
    FIELD(sprites);
    METHOD(SetText);
    METHOD(SetTerm);
    type.Shorthand("term");
}

const std::string& Label::Text() const {
    if (!shown) shown = Compose();
    return *shown;
}

void Label::SetText(const std::string& value) {
    if (term.empty() && text == value) return;
    // Copied before the term is cleared, because `value` may be a reference to it, as `Term()`
    // returns.
    text = value;
    term.clear();
    Refresh();
}

void Label::SetTerm(const std::string& value) {
    if (text.empty() && term == value) return;
    term = value;
    text.clear();
    Refresh();
}

void Label::SetParameter(const std::string& name, const std::string& value) {
    parameters[name] = value;
    Refresh();
}

int Label::LinkAt(Vec2 screen) const {
    const std::optional<Vec2> point = GetRectTransform().ScreenToLocal(screen);
    return point ? Block().LinkAt(Box(), *point) : -1;
}

// The width is measured without a limit. The height is that of the text wrapped at the width
// inside the padding, which is added back at the end.
LayoutSize Label::Measure(int axis) {
    const TextBox box = Box();
    const bool wraps = axis == 1 && wrap && box.area.width > 0;
    return {.preferred = (Block().Measure(box.size, wraps ? box.area.width : Infinity) + padding.Total())[axis]};
}

void Label::OnEnable() {
    Graphic::OnEnable();
    Localization::OnRefresh().Add(this, &Label::Refresh);
    // The language may have changed while the label was disabled and not listening.
    Refresh();
}

void Label::OnDisable() {
    Localization::OnRefresh().Remove(this, &Label::Refresh);
    Graphic::OnDisable();
}

void Label::BuildMesh(CanvasMesh& mesh) {
    Block().AddTo(mesh, Box(), GetColor(), sprites);
}

void Label::Refresh() {
    std::string composed = Compose();
    if (composed == shown) return;
    shown = std::move(composed);
    block.reset();
    SetMeshDirty();
    SetLayoutDirty();
}

std::string Label::Compose() const {
    std::string composed = term.empty() ? text : Localization::TryTranslate(term).value_or(term);
    // One pass, so that braces inside a value are never taken for a slot.
    for (std::size_t open = 0; !parameters.empty() && (open = composed.find('{', open)) != std::string::npos;) {
        const std::size_t close = composed.find('}', open);
        if (close == std::string::npos) break;
        const auto found = parameters.find(composed.substr(open + 1, close - open - 1));
        if (found != parameters.end()) composed.replace(open, close - open + 1, found->second);
        // With n = "3", "{n} left" becomes "3 left" and the search goes on at 1, behind the value.
        // An unknown name stays as written, and the search moves on one byte.
        open += found != parameters.end() ? found->second.size() : 1;
    }
    return composed;
}

const TextBlock& Label::Block() const {
    if (!block) block.emplace(Text(), *style);
    return *block;
}

TextBox Label::Box() const {
    return {padding.Inset(GetRectTransform().LocalRect()), align, size > 0 ? size : style->size, wrap, minScale};
}

} // namespace Engine
