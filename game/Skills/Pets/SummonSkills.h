#pragma once

#include <string>
#include <vector>

#include "game/Actor/Pets/Pet.h"
#include "game/Skills/Artifacts/ArtifactSkill.h"
#include "game/Skills/Special/GroundCast.h"

namespace Quorvane2::inline Skills {

/// Summons a pet beside its owner, and is in use for as long as that lives. Pressed again, it recalls the pet.
class SummonPetSkill : public ArtifactSkill {
public:
    void Validate(Validation& check) const override;
    std::string GetDesc() const override;
    bool IsStopConditionMet() const override { return _isSpawned && !HasLivingPet(); }
    bool CanPerformingUseSkill() const override { return ArtifactSkill::CanPerformingUseSkill() && CanWarp(); }
    void OnPerformingUseSkill() override;

    /// The part of the wait for the next recall that is still to run: from 1 down to 0, and on below it.
    float WarpRatio() const;
    float GetHpByRank() const { return StatOfRank(hpStats, Rank()); }
    float GetAtkByRank() const { return StatOfRank(atkStats, Rank()); }
    Pet* CurrentPet() const { return _currentPet.Get(); }

protected:
    void PrepareSkill() override { _isSpawned = false; }
    Routine IEPerform() override;
    void DoStop() override { Dismiss(false); }
    void OnDetach() override;

    void SpawnPet(bool isSetPos, const Vec3& position);
    bool HasLivingPet() const { return _currentPet && _currentPet->Alive(); }
    void RestartWarpInterval();

    bool _isSpawned = false;

private:
    DESCRIBED(SummonPetSkill);

    bool CanWarp() const;
    void Dismiss(bool explodeFx);

    float summonWarpInterval = 3;
    Ref<PetConfig> petConfig;
    std::vector<StatByRank> hpStats;
    std::vector<StatByRank> atkStats;
    bool isMultiSpawn = false; ///< It forgets each pet, and so ends at once.

    Lease<Pet> _currentPet;
    float _lastTimeWarp = 0;
};

/// Summons its pet at a point that the player aims at. It is the current skill until then.
class SummonLeftySkill : public SummonPetSkill {
public:
    bool RunsBesideCurrentSkill() const override { return false; }
    Vec3 GetAimedPosition() const override { return cast.OnGround(SummonPetSkill::GetAimedPosition()); }

    void OnBeginTracking(int) override { cast.CaptureAim(*this); }
    void OnStopTracking(int) override { cast.CaptureAim(*this); }
    void OnPrepareShoot(int) override { cast.OnPrepareShoot(); }
    void OnChargeFull(int) override { cast.OnChargeFull(); }
    void OnStopIndicator(int) override { cast.DespawnIndicator(*pools); }
    void OnShoot(int index) override;

    /// Summons at once.
    void OnRollCancel() override;

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;
    void DoStop() override;

private:
    DESCRIBED(SummonLeftySkill);

    GroundCast cast;
    bool counted = false; ///< Its pet is in `LeftyCount`.
};

} // namespace Quorvane2::inline Skills
