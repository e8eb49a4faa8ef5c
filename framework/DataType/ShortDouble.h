#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Any.h"
#include "engine/Reflection/Described.h"
#include "framework/Namespaces.h"

namespace Velmora::inline DataType {

/// How numbers are written where the player lives.
struct FormatProvider {
    char decimalSeparator = '.';
};

/// A large amount that prints itself with a unit: 1550 is "1.6k". It compares, and mixes with other numbers, as the
/// double it converts to.
class ShortDouble {
public:
    struct Unit {
        int exponent = 0;
        std::string name;
    };

    constexpr ShortDouble(double amount = 0) : value(amount) {}
    constexpr operator double() const { return value; }
    constexpr double Value() const { return value; }

    // Templates, so that a plain number on one side is not ambiguous.
    constexpr ShortDouble operator+(std::same_as<ShortDouble> auto other) const { return value + other.value; }
    constexpr ShortDouble operator-(std::same_as<ShortDouble> auto other) const { return value - other.value; }
    constexpr ShortDouble operator*(std::same_as<ShortDouble> auto other) const { return value * other.value; }
    constexpr ShortDouble operator/(std::same_as<ShortDouble> auto other) const { return value / other.value; }

    ShortDouble Floor() const;
    ShortDouble Ceiling() const;
    /// Halves go to the even neighbour.
    ShortDouble Round() const;
    ShortDouble Pow(double exponent) const;

    static ShortDouble Max(ShortDouble a, ShortDouble b) { return a > b ? a : b; }
    static ShortDouble Min(ShortDouble a, ShortDouble b) { return a > b ? b : a; }
    static ShortDouble Clamp(ShortDouble amount, ShortDouble min, ShortDouble max);

    float AsFloat() const { return static_cast<float>(value); }
    int AsInt() const;
    bool AsBool(float eps = 0.3f) const { return value > eps; }
    bool True() const { return AsBool(); }

    /// In these, NaN equals NaN and is below every number.
    int CompareTo(ShortDouble other) const;
    bool Equals(ShortDouble other) const { return CompareTo(other) == 0; }
    std::size_t GetHashCode() const;

    /// Every amount is above nothing. Throws for anything but nothing, a `ShortDouble` or a double.
    int CompareToObject(const Any& other) const;
    bool EqualsObject(const Any& other) const;

    /// Picks the table of units for the whole run: 0 or 1, and 2 for any other number.
    static void SetUnit(int table);
    static const Unit& FindUnit(double amount);

    /// The unit is chosen before rounding, so 999999 is "1000k".
    std::string ToString(std::string_view format = "0.#", FormatProvider provider = {}) const;
    std::string ToString(const Unit& unit, std::string_view format = "0.##", FormatProvider provider = {}) const;

    /// The plain number, without a unit.
    std::string ToString(FormatProvider provider) const;

private:
    DESCRIBED(ShortDouble);

    double value;
};

/// The units of large amounts.
struct UnitTable {
    std::vector<ShortDouble::Unit> units;
    ShortDouble::Unit infinity{0, "(VeryBIG)"};
    ShortDouble::Unit zero;
};

/// k, m, b, t, then pairs of letters. The table in effect unless another is set.
const UnitTable& Unit0();
/// K, M, B, T, then e15, e16 and so on.
const UnitTable& Unit1();
/// k, m, b, t, q, Q and so on to Ce.
const UnitTable& Unit2();

} // namespace Velmora::inline DataType
