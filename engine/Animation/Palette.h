#pragma once

#include <map>
#include <string>

#include "engine/Content/Asset.h"

namespace Engine {

/// The named colours of one place, or of one family of models.
class Palette : public Asset {
public:
    std::map<std::string, Color> colors;
};

} // namespace Engine
