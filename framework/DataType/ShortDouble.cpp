/*
 * Turns a double into short text: its power of ten picks a unit from one of three tables, the
 * amount is divided by ten to that unit's exponent, and the unit's name follows the number. The
 * table number is shared by the whole run and read at each lookup, so changing it alters how
 * existing amounts print. The rest is arithmetic, and comparison that gives NaN a place in the
 * order.
 */
#include "framework/DataType/ShortDouble.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Core/Service.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"

namespace Velmora::inline DataType {
namespace {

using Unit = ShortDouble::Unit;

/// From this power of ten on, table 1 has a unit for every power.
constexpr int FirstScientificPower = 15;
// Units 0 to 4 cover powers 0 to 14 in threes, so power 15 sits at index 5, which is 15 - 10.
constexpr int ScientificIndexOffset = 10;

struct UnitChoice {
    int table = 0;
};

/// Gives the names the exponents 0, 3, 6 and so on.
UnitTable ByThousands(const std::vector<std::string>& names) {
    UnitTable table;
    for (const std::string& name : names) table.units.push_back({3 * static_cast<int>(table.units.size()), name});
    return table;
}

// Callers divide the power by 3, truncating toward zero: 0.05 (power -2) still has index 0, while
// 0.005 (power -3) gives -1 and the nameless `zero` unit.
const Unit& UnitAt(const UnitTable& table, int index) {
    if (index < 0) return table.zero;
    return index < std::ssize(table.units) ? table.units[index] : table.infinity;
}

std::string Localised(std::string number, FormatProvider provider) {
    std::ranges::replace(number, '.', provider.decimalSeparator);
    return number;
}

} // namespace

const UnitTable& Unit0() {
    static const UnitTable table = [] {
        std::vector<std::string> names{"", "k", "m", "b", "t"};
        for (char first = 'a'; first <= 'e'; ++first) {
            for (char second = first; second <= 'z'; ++second) names.push_back({first, second});
        }
        // The loops add 26 + 25 + 24 + 23 + 22 pairs to the 5 names, 125 in all; the cut drops the
        // last five, "ev" to "ez".
        names.resize(120);
        return ByThousands(names);
    }();
    return table;
}

const UnitTable& Unit1() {
    static const UnitTable table = [] {
        UnitTable made = ByThousands({"", "K", "M", "B", "T"});
        for (int power = FirstScientificPower; power <= 313; ++power) {
            made.units.push_back({power, "e" + std::to_string(power)});
        }
        return made;
    }();
    return table;
}

// The 23 names reach exponent 66. From 1e69 on, the lookup falls through to `infinity`, whose
// exponent 0 leaves the number undivided before "(VeryBIG)".
const UnitTable& Unit2() {
    static const UnitTable table = ByThousands({"",  "k",  "m",  "b",  "t",  "q",  "Q",  "s",  "S",  "o",  "n", "d",
                                                "u", "Du", "Tr", "Qu", "Qi", "Sx", "Sp", "Oc", "No", "Vi", "Ce"});
    return table;
}

ENGINE_TYPE(ShortDouble) {
    type.Saved("Velmora.DataType.ShortDouble");
    type.Shorthand("value");
    FIELD(value);
}

ShortDouble ShortDouble::Floor() const {
    return std::floor(value);
}

ShortDouble ShortDouble::Ceiling() const {
    return std::ceil(value);
}

ShortDouble ShortDouble::Round() const {
    return RoundHalfEven(value);
}

ShortDouble ShortDouble::Pow(double exponent) const {
    return std::pow(value, exponent);
}

ShortDouble ShortDouble::Clamp(ShortDouble amount, ShortDouble min, ShortDouble max) {
    return Engine::Clamp(amount, min, max);
}

int ShortDouble::AsInt() const {
    return ToInt(value);
}

int ShortDouble::CompareTo(ShortDouble other) const {
    // Subtracting the flags gives -1 when only this one is NaN, 1 when only the other is, and 0
    // when both are.
    if (std::isnan(value) || std::isnan(other.value)) return std::isnan(other.value) - std::isnan(value);
    return (value > other.value) - (value < other.value);
}

// `Equals` treats NaNs of different bit patterns as equal, so they must share one hash.
std::size_t ShortDouble::GetHashCode() const {
    return std::isnan(value) ? 0 : std::hash<double>()(value);
}

int ShortDouble::CompareToObject(const Any& other) const {
    if (!other.HasValue()) return 1;
    if (const auto* amount = other.TryGet<ShortDouble>()) return CompareTo(*amount);
    if (const auto* number = other.TryGet<double>()) return CompareTo(*number);
    throw std::invalid_argument("a ShortDouble compares only with another, or with a double");
}

bool ShortDouble::EqualsObject(const Any& other) const {
    const auto* amount = other.TryGet<ShortDouble>();
    return amount && Equals(*amount);
}

void ShortDouble::SetUnit(int table) {
    Service<UnitChoice>().table = table;
}

const Unit& ShortDouble::FindUnit(double amount) {
    const int power = FloorToInt(std::log10(std::abs(amount)));
    switch (Service<UnitChoice>().table) {
    case 0: return UnitAt(Unit0(), power / 3);
    // For 2e16 the power is 16 and the index 6, the unit e16; for 25000 the index is 4 / 3 = 1,
    // the unit K.
    case 1: return UnitAt(Unit1(), power < FirstScientificPower ? power / 3 : power - ScientificIndexOffset);
    default: return UnitAt(Unit2(), power / 3);
    }
}

std::string ShortDouble::ToString(std::string_view format, FormatProvider provider) const {
    return ToString(FindUnit(value), format, provider);
}

std::string ShortDouble::ToString(const Unit& unit, std::string_view format, FormatProvider provider) const {
    if (!std::isfinite(value)) return "Infinity or NaN";
    // The separator is replaced before the name is appended, so the unit's name stays as it is.
    return Localised(FormatNumber(value / std::pow(10.0, unit.exponent), format), provider) + unit.name;
}

std::string ShortDouble::ToString(FormatProvider provider) const {
    return Localised(Any(value).ToString(), provider);
}

} // namespace Velmora::inline DataType
