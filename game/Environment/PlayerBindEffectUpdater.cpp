/*
 * Fades the unlit multiplier of the light on the same object between its starting value and a
 * blind value, as the player loses and regains sight. Initialize has to find the light first;
 * until then Tick leaves it alone, so the starting value is read before any fade has touched it.
 */
#include "game/Environment/PlayerBindEffectUpdater.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/Player/Player.h"
#include "game/Environment/FakePointLight.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline Environments {

ENGINE_TYPE(PlayerBindEffectUpdater, BaseMono) {
    FIELD(targetValue);
    FIELD(duration).AtLeast(0);
    FIELD(playerVariable).Required();
}

void PlayerBindEffectUpdater::Initialize() {
    BaseMono::Initialize();
    _fakePointLight = GetComponent<FakePointLight>();
    _initMult = _fakePointLight->UnlitMult();
}

void PlayerBindEffectUpdater::Tick() {
    const auto player = playerVariable->Value();
    // It ticks from when it is enabled, which may be before it is initialised.
    if (!player || !_fakePointLight) return;
    const float step = Time::DeltaTime() / duration;
    // A change of sight midway turns the fade round from where it stands.
    _elapsed = Clamp01(player->IsBlind() ? _elapsed - step : _elapsed + step);
    // With a target of 0.1, a start of 0.3 and a duration of 2, half a second of blindness brings
    // _elapsed to 0.75 and the multiplier to 0.25.
    _fakePointLight->SetUnlitMult(targetValue + _elapsed * (_initMult - targetValue));
}

void PlayerBindEffectUpdater::Validate(Validation& check) const {
    // The field's own minimum lets 0 through, but Tick divides by the duration.
    check.Require(duration > 0, "duration", "must be above 0");
    if (!GetComponent<FakePointLight>())
        check.Fail("", "a PlayerBindEffectUpdater needs a FakePointLight on its object");
}

} // namespace Quorvane2::inline Environments
