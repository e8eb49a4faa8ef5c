#pragma once

#include <string>

#include "game/UI/Hud/PlayerBars.h"
#include "game/Variables/RunVariables.h"

namespace Engine {
class Camera;
}

namespace Quorvane2::inline UI {

/// Floats over the enemy that it is part of. A white trail shows what was lost a moment ago.
class EnemyHpBar : public StatusIconBar {
public:
    /// A bar that finds its enemy to be the hero, or finds neither, stays hidden until the next time.
    void Initialize() override;
    void Tick() override;

protected:
    virtual IDamageTaker* Enemy();
    virtual void UpdatePosition();

    Ref<SceneObject> container;

private:
    DESCRIBED(EnemyHpBar);

    void UpdateTrail();

    /// The pixels by which it rises over bars already drawn in this frame, when it would cover one.
    float ClearLift(const Camera& camera, const Vec3& barAt);

    Ref<PlayerVariable> player;
    Ref<Image> hpProgress;
    Ref<Image> hpWhiteProgress; ///< Optional.
    Ref<SceneObject> hp;        ///< The bar's body, without the icons.
    bool alwaysShow = false;    ///< The body shows at full health too.

    Ref<IDamageTaker> _enemy;
    float _lastRatio = 0, _newRatio = 0, _whiteRatio = 0;
    bool _initialized = false;
    float _lastTimeTakeDamage = 0;
    bool _shouldShow = false;
    float _lift = 0; ///< Eased towards what the crowd leaves free.
};

/// The current boss's bar, fixed on the screen. It must be initialised while there is a hero.
class BossHpBar : public EnemyHpBar {
public:
    void OnShowBossHp(const std::string& bossName);
    void OnChangeBossName(const std::string& bossName);

    /// Chooses between the frames of a boss and of an elite.
    void CheckFrontBg();

    void Initialize() override;
    void Tick() override;

protected:
    IDamageTaker* Enemy() override;
    void UpdatePosition() override {}

private:
    DESCRIBED(BossHpBar);

    Routine IEFollowBoss();

    Ref<BossVariable> bossVariable;
    Ref<Label> nameText;
    Ref<SceneObject> bossFrontBg, eliteFrontBg;

    RoutineHandle following; ///< A new announcement waits afresh.
    bool _showing = false;   ///< It has been announced...
    bool _showed = false;    ///< ...and now follows the boss's health.
};

} // namespace Quorvane2::inline UI
