#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline GamePlay {

class DropConfig;

/// The loot table of an object in a level.
class IdentityDropper : public BaseMono {
public:
    void Initialize() override;
    void Drop(const Vec3& position) const;

private:
    DESCRIBED(IdentityDropper);

    Ref<DropConfig> dropConfig;
    bool dropOnInit = false;
};

} // namespace Quorvane2::inline GamePlay
