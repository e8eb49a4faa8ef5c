/*
 * Stores an object handle in an Any, reads it back, and turns whatever is held into text for
 * printing and for type errors. Each case is chosen by comparing the stored type_info exactly, so
 * an int never passes for a 64-bit integer.
 */
#include "engine/Core/Any.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/Reflection/TypeInfo.h"
#include "engine/Text/Format.h"

namespace Engine {

void Any::HoldObject(Object* object) {
    // A null pointer leaves the Any untouched, so HasValue stays false.
    if (object) HoldValue(Ref<Object>(object));
}

Object* Any::GetObject() const {
    return Type() == typeid(Ref<Object>) ? static_cast<const Ref<Object>*>(Data())->Get() : nullptr;
}

std::string Any::ToString() const {
    if (printer) return printer(Data());
    if (const auto* text = TryGet<std::string>()) return *text;
    if (const auto* flag = TryGet<bool>()) return *flag ? "True" : "False";
    if (const auto* number = TryGet<int>()) return std::to_string(*number);
    if (const auto* number = TryGet<std::int64_t>()) return std::to_string(*number);
    if (const auto* number = TryGet<std::size_t>()) return std::to_string(*number);
    if (const auto* number = TryGet<float>()) return FormatNumber(*number, "");
    if (const auto* number = TryGet<double>()) return FormatNumber(*number, "");
    if (const Object* object = GetObject()) return object->ToString();
    // A Ref<Object> gets this far only when GetObject returned null above; it prints as empty
    // text, like no value at all.
    if (!HasValue() || Type() == typeid(Ref<Object>)) return "";
    if (const EnumInfo* names = Types::FindEnum(Type())) return names->NameOf(ReadEnumValue(Data()));
    return Types::FullName(Type());
}

void Any::ThrowWrongType(const std::type_info& wanted) const {
    const Object* object = GetObject();
    // A live object is named by its dynamic class, not as the handle that holds it.
    const std::string held = HasValue() ? Types::ShortName(object ? typeid(*object) : Type()) : "nothing";
    throw std::runtime_error(fmt::format("expected {}, but the value is {}", Types::ShortName(wanted), held));
}

} // namespace Engine
