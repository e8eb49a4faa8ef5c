#pragma once

#include "game/SubActions/Missile/MissileFlyAction.h"

namespace Velmora::inline Events {
class Event;
}

namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline SubActions {

/// Flies in a line for its `flyRange`, whatever the range of the shot.
class MissileFlyStraightAction : public MissileFlyAction {
public:
    virtual float Speed() const { return speed; }

protected:
    void Launch(const MissileSetupData& setup) override { StartLeg(setup.source, setup.direction); }
    void Fly() override;

    void StartLeg(const Vec3& from, const Vec3& direction);

    /// One frame of the way. Returns whether it has arrived.
    bool Step();

private:
    DESCRIBED(MissileFlyStraightAction);

    float speed = 0;
    Vec3 startingOffset;     ///< In the missile's axes.
    float limitHeight = 999; ///< It sinks smoothly to this height.

    Vec3 destination;
};

/// Slows at its first hit, and ends some time after its last.
class MissileFlyStraightSlowOnHitAction : public MissileFlyStraightAction {
public:
    float Speed() const override { return _isHit ? speedOnHit : MissileFlyStraightAction::Speed(); }
    void OnHit(Object& target) override;

protected:
    void Launch(const MissileSetupData& setup) override;
    void Fly() override;

private:
    DESCRIBED(MissileFlyStraightSlowOnHitAction);

    float speedOnHit = 0;
    float durationAfterHit = 0;

    bool _isHit = false;
    float _timeHit = 0;
};

/// Raises an event, once, as it comes near the hero.
class TutorialMissileFlyAction : public MissileFlyStraightAction {
protected:
    void Fly() override;

private:
    DESCRIBED(TutorialMissileFlyAction);

    Ref<PlayerVariable> playerVariable;
    Ref<Event> tutEvent;
    float tutTriggerRangeSqr = 0;

    bool _tutTriggered = false;
};

/// Comes off walls, with its whole range before it each time.
class MissileFlyBounceAction : public MissileFlyStraightAction {
public:
    void OnHitObstacle(Object& target) override;

protected:
    void Launch(const MissileSetupData& setup) override;

private:
    DESCRIBED(MissileFlyBounceAction);

    int bounceCount = 0; ///< Walls that it meets, counting the one at which it ends.

    int _currentBounceRemain = 0;
    Vec3 _direction;
};

} // namespace Quorvane2::inline SubActions
