#include "framework/DataType/Dictionary.h"

#include "engine/Reflection/Describe.h"

namespace Velmora::inline DataType {

ENGINE_TYPE(Dictionary, Object) {
    FIELD(entries);
}

Ref<Dictionary> Dictionary::Of(Entries entries) {
    const Ref<Dictionary> dictionary = New<Dictionary>();
    dictionary->entries = std::move(entries);
    return dictionary;
}

} // namespace Velmora::inline DataType
