/*
 * Summons a pet with stats taken from the skill's rank and power, and stays in use while that pet
 * lives. The pet that was spawned and the time of the last recall are shared state: they decide
 * when the skill ends and when the pet can be called back. The aimed variant first holds a cast,
 * and the shoot event or a roll then does the summoning. Both variants build the pet through
 * SpawnPet.
 */
#include "game/Skills/Pets/SummonSkills.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "game/Combat/TeamConfig.h"
#include "game/Helper/OptionalFx.h"
#include "game/Skills/LeftyCount.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(SummonPetSkill, ArtifactSkill) {
    FIELD(summonWarpInterval).AtLeast(0);
    FIELD(petConfig).Required();
    FIELD(hpStats);
    FIELD(atkStats);
    FIELD(isMultiSpawn);
}

ENGINE_TYPE(SummonLeftySkill, SummonPetSkill) {
    FIELD(cast);
}

void SummonPetSkill::Validate(Validation& check) const {
    using enum EquipmentRank;
    ArtifactSkill::Validate(check);
    const auto hasHp = [&](EquipmentRank each) { return std::ranges::count(hpStats, each, &StatByRank::rank) > 0; };
    check.Require(std::ranges::all_of(std::array{Common, Rare, Epic, Unique}, hasHp), "hpStats",
                  "must have every rank");
    // Every rank gives its pet some health; a negative one is named by the range of the value itself.
    check.Require(std::ranges::count(hpStats, 0.0F, &StatByRank::value) == 0, "hpStats",
                  "must give every rank a health above 0");
    // A missing config passes here, since the field itself is declared as required.
    check.Require(!petConfig || petConfig->petTemplate, "petConfig", "must have a petTemplate");
}

std::string SummonPetSkill::GetDesc() const {
    // These are the same calculations that SpawnPet uses, so the text shows the numbers the pet
    // will really get.
    return Format(Localization::Translate(desc), petConfig->GetHp(GetHpByRank(), Power()),
                  petConfig->GetDamage(GetAtkByRank(), Power()));
}

Routine SummonPetSkill::IEPerform() {
    PlayIfSet(feedback);
    SpawnPet(false, {});
    // At least one frame passes before the pet is looked for. With multi spawn no pet is
    // remembered, so the skill stops after that frame.
    do co_await NextFrame();
    while (HasLivingPet());
    StopQuickActionSkill();
}

void SummonPetSkill::SpawnPet(bool isSetPos, const Vec3& position) {
    RestartWarpInterval();
    // The pet is spawned without being initialized. Its stats, config, level, owner and position
    // are set first, and Initialize then runs on a pet that has them all.
    Pet& pet = pools->Spawn(petConfig->petTemplate, nullptr, false);
    pet.SetPetStat({.damage = petConfig->GetDamage(GetAtkByRank(), Power()),
                    .maxHp = static_cast<float>(petConfig->GetHp(GetHpByRank(), Power()))});
    pet.SetConfig(*petConfig, *actor->GetTeamConfig());
    pet.SetupRankAndLevel(Power(), Rank());
    pet.OnAttach(actor.As<Actor>());
    if (isSetPos) pet.GetTransform().SetPosition(position);
    pools->Initialize(pet.GetSceneObject());

    // A pet with no spawn skill can move at once and goes to its owner, even if a position was
    // given. One whose spawn skill starts unseen is hidden and held still, and that skill has to
    // show and free it.
    if (!petConfig->spawnSkill) {
        pet.EnableMovement();
        pet.WarpToOwner();
    } else if (petConfig->spawnSkill->TurnOffVisual()) {
        pet.TurnOffVisual();
        pet.DisableMovement();
    }
    _isSpawned = true;
    _currentPet = isMultiSpawn ? nullptr : &pet;
}

float SummonPetSkill::WarpRatio() const {
    // With an interval of 3 seconds, this is about 0.67 after 1 second, 0 after 3 and -0.5 after
    // 4.5.
    return (summonWarpInterval - (Time::Now() - _lastTimeWarp)) / summonWarpInterval;
}

void SummonPetSkill::RestartWarpInterval() {
    _lastTimeWarp = Time::Now();
}

bool SummonPetSkill::CanWarp() const {
    return HasLivingPet() && Time::Now() - _lastTimeWarp >= summonWarpInterval;
}

void SummonPetSkill::OnPerformingUseSkill() {
    if (!CanWarp()) return;
    RestartWarpInterval();
    _currentPet->WarpToOwner();
}

void SummonPetSkill::OnDetach() {
    Dismiss(true); // first, since the stop would dismiss it without the burst
    ArtifactSkill::OnDetach();
}

void SummonPetSkill::Dismiss(bool explodeFx) {
    // The pet is forgotten before it is told, so a second dismissal finds nothing. That way the
    // stop after a detach does not dismiss it again.
    if (Pet* pet = std::exchange(_currentPet, {}).Get()) pet->OnDetach(explodeFx);
}

// Lefty

void SummonLeftySkill::PrepareSkill() {
    SummonPetSkill::PrepareSkill();
    cast.Prepare(*this, *pools);
    actor->RotateDirection(GetAimedDirection(), 0, true);
}

Routine SummonLeftySkill::IEPerform() {
    cast.StartClip(*actor);
    actor->SetRootMotionMult(rootMotionMult);
    // The wait ends when the shoot event has brought the pet out or when the cast is no longer
    // held. In the second case the release comes next, and the routine waits on for the pet.
    while (!_isSpawned && cast.Hold(*this)) {
        if (cast.IsCharging()) cast.UpdateIndicator(*this);
        co_await NextFrame();
    }

    // After a roll the pet is there already, and the owner has moved on.
    if (!_isSpawned) cast.Release(*actor, *pools);
    while (!_isSpawned) co_await NextFrame();

    // Marked only once the pet is out, so a cast that is stopped earlier takes nothing off the
    // count.
    counted = true;
    ++LeftyCount();
    RestartWarpInterval();
    cast.PutAway(*pools);
    while (HasLivingPet()) co_await NextFrame();
    StopQuickActionSkill();
}

void SummonLeftySkill::OnShoot(int) {
    // A zero direction means that no aim has been captured yet, as when a roll summons early.
    if (IsZero(cast.AimDir())) cast.CaptureAim(*this);
    cast.Announce(*actor, *pools);
    SpawnPet(true, cast.AimPos());
    // The owner is free for other skills from here on, while this one runs on with its pet. If
    // another skill is already current, it is left in place.
    if (auto* owner = actor.As<Actor>(); owner && owner->CurrentSkill() == this) owner->ClearCurrentSkill();
}

void SummonLeftySkill::OnRollCancel() {
    // A roll after the shot must not bring a second pet; it only stops the weapons' charge.
    if (!_isSpawned) OnShoot(0);
    cast.EachWeapon(&Weapon::StopCharge);
}

void SummonLeftySkill::DoStop() {
    // A newer hero may have reset the count meanwhile.
    if (std::exchange(counted, false)) LeftyCount() = std::max(LeftyCount() - 1, 0);
    cast.PutAway(*pools);
    SummonPetSkill::DoStop();
}

} // namespace Quorvane2::inline Skills
