#pragma once

#include <vector>

#include "game/GamePlay/Rooms/SpawnPosition.h"
#include "game/Variables/RunVariables.h"

namespace Quorvane2 {
inline namespace Collections {
class DamageTakerCollection;
}
inline namespace Variables {
class PlayerVariable;
}
} // namespace Quorvane2

namespace Quorvane2::inline GamePlay {

class DropPlaceholder;

/// A level while it is played: its spawn markers, its free spots, and a routine that runs until it is clear.
class BaseRoom : public BaseMono {
public:
    /// Setting it is what wins the room.
    virtual bool IsClear() const = 0;
    virtual void SetIsClear(bool value) = 0;
    virtual void Setup();

    void StartRoom();
    void StopRoom() { StopAllRoutines(); }

    /// The markers that are still available.
    const std::vector<Ref<SpawnPosition>>& SpawnPositions() const { return spawnPositions; }
    std::vector<SpawnPosition*> GetSpawnPositions(SpawnPositionType type) const;

    /// One of those at random; null for none.
    SpawnPosition* GetSpawnPosition(SpawnPositionType type) const;
    void RemoveSpawnPosition(SpawnPosition* marker);

    /// One of the hand-placed drop points, or without any a point near the room's middle.
    Vec3 GetRandomPosition() const;

    /// The free drop point nearest to the hero, or the hero's own position when none is near.
    Vec3 FindPlayerPosition() const;
    Quat GetRotationFacingPlayer(const Vec3& pos) const;
    DropPlaceholder* GetDropPlaceholder() const;

    void Validate(Validation& check) const override;

protected:
    virtual Routine IELoop() = 0;
    virtual void ApplyEnvironment() {}

    Ref<PlayerVariable> player;

private:
    DESCRIBED(BaseRoom);

    bool IsOccupied(const Vec3& point) const;

    std::vector<Ref<DamageTakerCollection>> collections; ///< Their members take up drop points.

    mutable Ref<DropPlaceholder> _dropPlaceholder;
    std::vector<Ref<SpawnPosition>> spawnPositions;
    RoutineHandle _roomRoutine;
};

} // namespace Quorvane2::inline GamePlay
