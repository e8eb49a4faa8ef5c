/*
 * Formats one value with a text kept in an asset.
 */
#include "framework/Common/StringFormat.h"

#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"

namespace Velmora::inline Common {

ENGINE_TYPE(StringFormat, BaseSO) {
    FIELD(format);
}

std::string StringFormat::Format(const Any& value) const {
    // Qualified because the member of the same name hides the engine's function.
    return Engine::Format(format, value);
}

} // namespace Velmora::inline Common
