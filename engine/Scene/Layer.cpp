/*
 * Turns layer names from content into indexes and 32-bit sets, where the bit number is the name's
 * place in the list.
 */
#include "engine/Scene/Layer.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "engine/Content/Content.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(LayerNames, Asset) {
    FIELD(names).Required();
}

void LayerNames::Validate(Validation& check) const {
    check.Require(names.size() <= LayerCount, "names", "holds more than 32 layers");
}

// With the names "A", "B", "C", "B" gives 1. Of equal names the first wins.
int LayerByName(std::string_view name) {
    const auto* layers = Content::Find<LayerNames>("settings/layers");
    if (!layers) return -1;
    const auto found = std::ranges::find(layers->names, name);
    return found == layers->names.end() ? -1 : static_cast<int>(found - layers->names.begin());
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name gives -1, for which `Of` returns the empty set, so it adds nothing.
    for (const std::string_view name : names) mask = mask | Of(LayerByName(name));
    return mask;
}

int LayerMask::FirstLayer() const {
    // Bits 1100 give 2. A result of 0 can mean layer 0 or an empty set.
    return bits == 0 ? 0 : std::countr_zero(bits);
}

void ReadContent(ContentReader&, const ContentNode& node, LayerMask& mask) {
    mask = {};
    for (const ContentNode* name : node.OneOrMany()) {
        const LayerMask named = name->AsText() == "all" ? LayerMask::All() : LayerMask::Named({name->text});
        // Tested name by name, because in the union an unknown one would go unnoticed.
        if (named.bits == 0) name->Fail(fmt::format("unknown layer '{}'", name->text));
        mask = mask | named;
    }
}

} // namespace Engine
