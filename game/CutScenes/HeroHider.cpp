#include "game/CutScenes/HeroHider.h"

#include <utility>

#include "engine/Reflection/Describe.h"
#include "engine/Render/Renderer.h"
#include "game/Actor/Player/Player.h"

namespace Quorvane2::inline CutScenes {

ENGINE_TYPE(HeroHider, BaseMono) {
    FIELD(playerVariable).Default("variables/player");
    METHOD(Show);
}

void HeroHider::DoEnable() {
    const Ref<Player> hero = playerVariable->Value();
    if (!hero) return;
    for (Renderer* renderer : hero->GetComponentsInChildren<Renderer>()) {
        if (!renderer->Enabled()) continue;
        renderer->SetEnabled(false);
        hidden.push_back(renderer);
    }
}

void HeroHider::Show() {
    for (const Ref<Renderer>& renderer : std::exchange(hidden, {})) {
        if (renderer) renderer->SetEnabled(true);
    }
}

} // namespace Quorvane2::inline CutScenes
