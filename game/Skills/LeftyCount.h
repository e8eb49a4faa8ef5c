#pragma once

#include "engine/Core/Service.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Skills {

/// How many lefties are summoned and alive, over all the skills that summon them.
inline int& LeftyCount() {
    struct Lefties {
        int count = 0;
    };
    return Service<Lefties>().count;
}

} // namespace Quorvane2::inline Skills
