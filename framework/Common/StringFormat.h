#pragma once

#include <string>

#include "engine/Core/Any.h"
#include "framework/Core/BaseSO.h"

namespace Velmora::inline Common {

/// A text with a "{0}" in it.
class StringFormat : public BaseSO {
public:
    std::string Format(const Any& value) const;

private:
    DESCRIBED(StringFormat);

    std::string format;
};

} // namespace Velmora::inline Common
