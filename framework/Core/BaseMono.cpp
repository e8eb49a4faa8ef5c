/*
 * Ties the engine's start and destroy callbacks to the shared lifecycle, and lets a behaviour
 * enter itself in an identity asset. The entry is taken only while it is empty and cleared only by
 * the behaviour it holds.
 */
#include "framework/Core/BaseMono.h"

#include "engine/Reflection/Describe.h"
#include "framework/Core/Identity.h"
#include "framework/Core/Ticker.h"
#include "framework/ObjectPooling/Pools.h"

namespace Velmora::inline Core {

ENGINE_TYPE(BaseMono, Behaviour) {
    FIELD(identity);
    FIELD(pools).Default(BaseMono::SharedPools);
    FIELD(ticker).Default(BaseMono::SharedTicker);
    FIELD(initOnStart);
    FIELD(earlyTick);
    FIELD(tick);
    FIELD(lateTick);
    FIELD(fixedTick);
    FIELD(cleanUpOnDestroy);
    METHOD(Initialize);
    METHOD(CleanUp);
}

void BaseMono::BindIdentity() {
    if (identity && !identity->Value()) identity->SetValue(this);
}

void BaseMono::SetIdentity(const Ref<Identity>& value) {
    identity = value;
}

void BaseMono::UnbindIdentity() {
    // With A published and B enabled later on the same identity, disabling B must leave A in
    // place.
    if (identity && identity->Value() == this) identity->SetValue(nullptr);
}

void BaseMono::Start() {
    if (initOnStart) Initialize();
}

void BaseMono::OnDestroyed() {
    if (!cleanUpOnDestroy) return;
    // Disabling may have run these steps already, so overrides of them must bear a second run in a
    // row.
    RunDisableSteps();
    CleanUp();
}

} // namespace Velmora::inline Core
