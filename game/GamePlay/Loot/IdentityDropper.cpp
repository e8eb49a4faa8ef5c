/*
 * Passes a position on to its DropConfig, either when asked or, with dropOnInit set, at each
 * Initialize, once the base class has done its part.
 */
#include "game/GamePlay/Loot/IdentityDropper.h"

#include "engine/Reflection/Describe.h"
#include "game/GamePlay/Rewards/DropConfig.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(IdentityDropper, BaseMono) {
    FIELD(dropConfig).Required();
    FIELD(dropOnInit);
}

void IdentityDropper::Initialize() {
    BaseMono::Initialize();
    if (dropOnInit) Drop(GetTransform().Position());
}

void IdentityDropper::Drop(const Vec3& position) const {
    dropConfig->Drop(position);
}

} // namespace Quorvane2::inline GamePlay
