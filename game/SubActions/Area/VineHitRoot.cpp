/*
 * Keeps vines on a cinched actor and plays their ending once it is free or dead. OnRooted binds
 * the actor, and Tick moves the vines with it, times the ending and counts down an optional
 * delayed hit. OnRooted leaves that hit as it was, so call SetupPostCombineDamage on each use, if
 * only to disarm it.
 */
#include "game/SubActions/Area/VineHitRoot.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/Actor.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(VineHitRoot, BaseMono) {
    FIELD(rootAnimator).Required();
    FIELD(startRoot).Required();
    FIELD(endRoot).Required();
    FIELD(dustParticle);
}

void VineHitRoot::OnRooted(IDamageTaker& damageTaker) {
    _bindActor = dynamic_cast<Actor*>(&damageTaker);
    if (!_bindActor) return pools->Despawn(GetSceneObject());
    _isDespawn = false;
    _timeToEnd = 0;
    GetTransform().SetPosition(_bindActor->Position());
    Show(startRoot);
}

void VineHitRoot::SetupPostCombineDamage(bool isSpecialPostDamage, const CombinedDamageData& combinedPostDamageData,
                                         float timeToDealDamage) {
    _isPostApplyDamage = isSpecialPostDamage;
    _combinedPostDamageData = combinedPostDamageData;
    _timeToPostApplyDamage = timeToDealDamage;
}

void VineHitRoot::StopRooted() {
    _isDespawn = true;
    Show(endRoot);
}

void VineHitRoot::Show(const std::string& state) {
    rootAnimator->Play(state);
    StopIfSet(dustParticle);
    ReplayIfSet(dustParticle);
}

void VineHitRoot::Tick() {
    constexpr float EndingSeconds = 1.2f;
    const bool holding = _bindActor && _bindActor->Alive() && !_isDespawn;
    if (holding) GetTransform().SetPosition(_bindActor->Position());
    if (!holding || !_bindActor->IsCinch()) StopRooted();

    // Time runs only once the ending has begun, which gives it 1.2 seconds before the vines go
    // back to the pools.
    if (_isDespawn) _timeToEnd += Time::DeltaTime();
    if (_isDespawn && _timeToEnd > EndingSeconds) {
        _isDespawn = false;
        pools->Despawn(GetSceneObject());
    }
    if (_isPostApplyDamage) TickPostDamage();
}

void VineHitRoot::TickPostDamage() {
    _timeToPostApplyDamage -= Time::DeltaTime();
    // An actor that is gone or dead when the time is up takes no hit.
    if (_timeToPostApplyDamage > 0 || !_bindActor || !_bindActor->Alive()) return;
    // Cleared before the damage, so that the hit lands only once.
    _isPostApplyDamage = false;
    _bindActor->TakeDamage(_combinedPostDamageData);
}

} // namespace Quorvane2::inline SubActions
