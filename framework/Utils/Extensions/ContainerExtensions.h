#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/Core/Any.h"
#include "framework/Utils/SimpleMath.h"

namespace Velmora::inline Utils {

namespace ListExtensions {

void Swap(auto& list, int i, int j) {
    std::swap(list.at(i), list.at(j));
}

/// Every order is equally likely.
void Shuffle(auto& list, bool useCryptoRandom = true) {
    const int count = static_cast<int>(list.size());
    for (int index = 0; index < count; ++index)
        Swap(list, index, SimpleMath::RandomIndex(index, count, useCryptoRandom));
}

} // namespace ListExtensions

/// For maps that may be absent.
namespace DictionaryExtension {

/// Objects among the values stay shared.
template <class Map>
std::optional<Map> Clone(const Map* dictionary) {
    return dictionary ? std::optional(*dictionary) : std::nullopt;
}

/// "[a, 1], [b, 2]".
template <class Map>
std::string ToString(const Map* dictionary) {
    std::string text;
    if (!dictionary) return text;
    for (const auto& [key, value] : *dictionary) {
        text += (text.empty() ? "[" : ", [") + Any(key).ToString() + ", " + Any(value).ToString() + "]";
    }
    return text;
}

} // namespace DictionaryExtension

} // namespace Velmora::inline Utils
