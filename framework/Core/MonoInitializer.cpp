#include "framework/Core/MonoInitializer.h"

#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"

namespace Velmora::inline Core {

ENGINE_TYPE(MonoInitializer, BaseMono) {}

// Replaces the base version without calling it, so initOnStart has no effect on this class itself.
void MonoInitializer::Start() {
    pools->Initialize(GetSceneObject());
}

} // namespace Velmora::inline Core
