#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// Stands for the name of a part or a parameter where it is compared in every frame. The same in every run.
constexpr int NameId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

} // namespace Engine
