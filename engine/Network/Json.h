#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value: `Json(Json::Members{{"day", 3}, {"tags", Json::Items{"a", "b"}}})`.
class Json {
public:
    using Items = std::vector<Json>;
    using Members = std::map<std::string, Json, std::less<>>;

    static constexpr int MaxDepth = 64;

    Json() = default;
    Json(bool truth) : value(truth) {}
    Json(int number) : value(std::int64_t{number}) {}
    Json(std::int64_t number) : value(number) {}
    Json(double number) : value(number) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Items items) : value(std::move(items)) {}
    Json(Members members) : value(std::move(members)) {}

    /// Throws `std::runtime_error` for what is not JSON, or is nested deeper than `MaxDepth`.
    static Json Parse(std::string_view text);

    /// On one line. Bytes that are not UTF-8 are replaced.
    std::string ToString() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }

    /// The `bool`, `std::int64_t`, `double`, `std::string`, `Items` or `Members` that it is; else null.
    template <class T>
    const T* TryGet() const {
        return std::get_if<T>(&value);
    }

    /// Null unless this is an object with that member.
    const Json* Find(std::string_view name) const;

    bool operator==(const Json&) const;

private:
    friend struct JsonWriter;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> value;
};

} // namespace Engine
