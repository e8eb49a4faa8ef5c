#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Reflection/ValueType.h"

/// The running engine's content. An entry is built when it is first asked for, along with all that it refers to
/// directly, and is then shared. Mistakes found on the way are logged as errors.
namespace Engine::Content {

/// The asset of that name, the root of the template, or its component that `reference` accepts; else null.
Object* Find(std::string_view name, const ValueType& reference);

template <class T>
T* Find(std::string_view name) {
    return dynamic_cast<T*>(Find(name, ValueTypeOf<Ref<T>>()));
}

[[noreturn]] void ThrowMissing(std::string_view name, const std::type_info& wanted);

/// Like `Find`, but throws when there is none. For tools and tests: game code is given its assets through fields.
template <class T>
T& Get(std::string_view name) {
    if (T* found = Find<T>(name)) return *found;
    ThrowMissing(name, typeid(T));
}

/// The names of all entries that begin with `prefix`, sorted. Abstract ones are left out.
std::vector<std::string> Names(std::string_view prefix = "");

/// The bytes of a file, by its path in the content folder. Throws when it is missing.
std::string ReadFile(const std::string& path);
bool HasFile(const std::string& path);

/// Gives an object made in code the references that its description has defaults for.
void ApplyDefaults(Object& object);

/// Loads and validates every entry whose name begins with `prefix`. Returns each mistake as "file:line: message".
/// It has to be the engine's first use of that content, since an entry is only read once.
std::vector<std::string> Check(std::string_view prefix = "");

/// The same for these entries and all that they refer to, as a tool checks what it has shown.
std::vector<std::string> Check(const std::vector<std::string>& names);

/// The names of the entries asked for so far, whether or not they could be made.
std::vector<std::string> LoadedNames();

/// The concrete behaviours and assets of which nothing has been loaded.
std::vector<std::string> UnusedTypes();

} // namespace Engine::Content
