#pragma once

#include <vector>

#include "framework/Feedbacks/Feedback.h"
#include "game/Skills/Weapons/Weapon.h"

namespace Engine {
class LineRenderer;
}

namespace Quorvane2::inline Skills {

/// A bow or a gun: it has a point that shots leave from, a nocked missile, muzzle effects and aim lines.
class RangedWeapon : public Weapon {
public:
    void Initialize() override;
    void Validate(Validation& check) const override;

    Vec3 LauncherPosition() const override { return localLauncher->Position(); }
    Vec3 LauncherForward() const { return localLauncher->Forward(); }

    /// Where the muzzle appears to be.
    Vec3 RealLauncherPosition() const { return realLauncher ? realLauncher->Position() : LauncherPosition(); }

    void OnAttach(IEquipmentAttachable& holder, WeaponAttachSlot& slot, bool onBodyWeapon) override;
    void OnDetach() override;
    void PrepareShoot() override { ShowBullet(true); }
    void Shoot() override;
    void OnStopUse() override;
    void PlayShootLoopFx(float aliveTime) override;
    void StopShootLoopFx() override;
    void ShowIndicator(const Vec3& aimDir, const Vec3& aimPos, float range, int spreadCount,
                       float spreadAngleStep) override;
    void OnChargeFull() override;

private:
    DESCRIBED(RangedWeapon);

    void ShowBullet(bool shown);
    void PlayShootFx();
    void SpawnFxAt(const Ref<ParticleSystem>& fxTemplate, const Ref<Transform>& anchor);
    void SetAimLineCount(int count);
    void DestroyLauncher();

    Ref<Transform> localLauncher;
    Ref<Transform> realLauncher;
    Ref<SceneObject> launcherTemplate; ///< Put on the holder, so that shots leave from there whatever its hand does.
    Ref<SceneObject> bulletPlaceholder;
    bool showBulletPlaceholderOnIdle = false;
    Ref<ParticleSystem> muzzleFlashTemplate;
    Ref<ParticleSystem> muzzleFlash;
    Ref<ParticleSystem> loopMuzzleFlash;
    Ref<Feedback> loopFeedback;
    Ref<Transform> bulletEjectAnchor;
    Ref<ParticleSystem> bulletEjectFx; ///< A template.
    Ref<ParticleSystem> chargeFullFx;
    Ref<LineRenderer> aimLineTemplate;

    Ref<FeedbackPlayer> loopFeedbackInstance;
    std::vector<Ref<LineRenderer>> aimLines;
};

/// A weapon with a beam, which is as long as its skill says.
class LaserWeapon : public RangedWeapon {
public:
    void Initialize() override;
    void Validate(Validation& check) const override;
    void Shoot() override;
    void OnStopUse() override;

    /// For every frame of firing.
    void UpdateLaserDistance(float distance, bool isHit, const Vec3& hitPoint);

private:
    DESCRIBED(LaserWeapon);

    void HideBeam();

    float normalLaserDistance = 0; ///< The beam's length at a scale of 1.
    Ref<ParticleSystem> hitParticle;
    Ref<Transform> laserLauncher; ///< The beam, stretched along its z axis.
    Ref<ParticleSystem> loopParticle;
    Ref<Feedback> shootFeedback;
    bool _isShoot = false;
};

} // namespace Quorvane2::inline Skills
