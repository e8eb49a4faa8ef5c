#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Content/Asset.h"

namespace Engine {

class ContentNode;
class ContentReader;

inline constexpr int LayerCount = 32;

/// The names of the layers in order, kept in the entry "settings/layers". Layer 0 is where objects start.
class LayerNames : public Asset {
public:
    std::vector<std::string> names;

    void Validate(Validation& check) const override;
};

/// -1 for a name that no layer has.
int LayerByName(std::string_view name);

/// A set of layers. Content writes a name, a list of names, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < LayerCount ? 1u << layer : 0u}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    /// The lowest layer in the set; 0 when it is empty.
    int FirstLayer() const;

    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

void ReadContent(ContentReader& reader, const ContentNode& node, LayerMask& mask);

} // namespace Engine
