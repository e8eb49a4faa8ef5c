#include "framework/Variables/BaseVariable.h"

namespace Velmora::inline Variables {

void ValidateSaveId(const std::string& id, Validation& check) {
    check.Require(!id.empty(), "id", "must be set on a savable variable");
    if (!id.empty()) check.Claim("save id", id, "id");
}

} // namespace Velmora::inline Variables
