/*
 * Describes the asset base and makes its run-time copies, each of which remembers the authored
 * asset it comes from.
 */
#include "framework/Core/BaseSO.h"

#include "engine/Reflection/Describe.h"
#include "engine/Reflection/ObjectCopier.h"
#include "framework/Core/Ticker.h"
#include "framework/ObjectPooling/Pools.h"

namespace Velmora::inline Core {

ENGINE_TYPE(BaseSO, Asset) {
    FIELD(id);
    FIELD(pools).Default(BaseSO::SharedPools);
    FIELD(ticker).Default(BaseSO::SharedTicker);
    FIELD(earlyTick);
    FIELD(tick);
    FIELD(lateTick);
    FIELD(fixedTick);
    METHOD(Enable);
    METHOD(Disable);
    METHOD(Initialize, void);
}

Ref<BaseSO> BaseSO::MakeCopy() const {
    const Ref<BaseSO> copy = Clone(*this);
    // A copy of a copy takes over the first source: with B copied from A and C from B, both hold
    // A.
    copy->original = original ? original : Ref<BaseSO>(const_cast<BaseSO*>(this));
    // Comes after the link is set, so an override can already call GetOriginal.
    copy->OnCopiedFrom(*this);
    return copy;
}

} // namespace Velmora::inline Core
