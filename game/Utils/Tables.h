#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "engine/Core/Ref.h"
#include "framework/Utils/CryptoRandom.h"
#include "game/Namespaces.h"

// Looking things up in, and drawing them from, the tables that designers fill.

namespace Quorvane2::inline Utils {

/// The first row whose `key` equals `wanted`, or null.
template <class Row, class Wanted, class Key>
const Row* FindRow(const std::vector<Row>& rows, const Wanted& wanted, Key key) {
    const auto row = std::ranges::find_if(rows, [&](const Row& each) { return std::invoke(key, each) == wanted; });
    return row == rows.end() ? nullptr : &*row;
}

/// The first asset for which `key` gives `wanted`, or null.
template <class T, class Wanted, class Key>
T* FindAsset(const std::vector<Ref<T>>& assets, const Wanted& wanted, Key key) {
    for (const Ref<T>& asset : assets) {
        if (asset && std::invoke(key, *asset) == wanted) return asset.Get();
    }
    return nullptr;
}

/// The row at `index`, or the nearer end; a default row for an empty table.
template <class Row>
Row ClampedRow(const std::vector<Row>& rows, int index) {
    return rows.empty() ? Row{} : rows[std::clamp(index, 0, static_cast<int>(rows.size()) - 1)];
}

/// A saved list of flags can be of any length: a flag that it lacks is false, and setting one grows it.
bool FlagAt(const std::vector<bool>& flags, int index);
void SetFlag(std::vector<bool>& flags, std::size_t index);

/// One gameplay roll over `weights`: the index drawn, or -1 when they sum to nothing.
int DrawIndex(const std::vector<int>& weights);

/// One gameplay roll over the rows' weights. Null when they sum to nothing.
template <class Row, class Weight>
const Row* DrawRow(const std::vector<Row>& rows, Weight weight) {
    std::vector<int> weights;
    weights.reserve(rows.size());
    for (const Row& row : rows) weights.push_back(std::invoke(weight, row));
    const int index = DrawIndex(weights);
    return index < 0 ? nullptr : &rows[index];
}

/// The same for assets that have a `Weight()`.
template <class T>
T* DrawAsset(const std::vector<Ref<T>>& assets) {
    const Ref<T>* asset = DrawRow(assets, [](const Ref<T>& each) { return each->Weight(); });
    return asset ? asset->Get() : nullptr;
}

/// Each with the same chance. Null for an empty pool.
template <class T>
T* DrawAny(const std::vector<Ref<T>>& pool) {
    return pool.empty() ? nullptr : pool[CryptoRandom::Range(0, static_cast<int>(pool.size()))].Get();
}

/// Whether a draw from these rows always gives one.
template <class Row>
bool HasWeight(const std::vector<Row>& rows) {
    return std::accumulate(rows.begin(), rows.end(), 0, [](int sum, const Row& row) { return sum + row.weight; }) > 0;
}

} // namespace Quorvane2::inline Utils
