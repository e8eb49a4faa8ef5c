/*
 * Drives a ranged weapon's launch point, nocked missile, effects and aim lines, and adds a
 * stretching beam in LaserWeapon. Attaching may create a launcher on the holder, and detaching
 * destroys it. During a use, ShowIndicator redraws the aim lines, Shoot clears them and plays the
 * muzzle effects, and OnStopUse puts the weapon back to idle. Aim lines and one-off effects are
 * spawned from pools. LaserWeapon handles its beam first and then calls the base for shooting and
 * stopping.
 */
#include "game/Skills/Weapons/RangedWeapon.h"

#include "engine/Effects/FeedbackPlayer.h"
#include "engine/Effects/LineRenderer.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Instantiate.h"
#include "game/Helper/OptionalFx.h"
#include "game/Helper/SkillHelper.h"
#include "game/Skills/Weapons/WeaponVisual.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(RangedWeapon, Weapon) {
    FIELD(localLauncher);
    FIELD(realLauncher);
    FIELD(launcherTemplate);
    FIELD(bulletPlaceholder);
    FIELD(showBulletPlaceholderOnIdle);
    FIELD(muzzleFlashTemplate);
    FIELD(muzzleFlash);
    FIELD(loopMuzzleFlash);
    FIELD(loopFeedback);
    FIELD(bulletEjectAnchor);
    FIELD(bulletEjectFx);
    FIELD(chargeFullFx);
    FIELD(aimLineTemplate);
}

void RangedWeapon::Validate(Validation& check) const {
    // LauncherPosition reads localLauncher unchecked; a template fills it in OnAttach, so with one
    // it may start empty.
    check.Require(localLauncher || launcherTemplate, "localLauncher", "is needed unless there is a launcherTemplate");
}

void RangedWeapon::Initialize() {
    Weapon::Initialize();
    ShowBullet(showBulletPlaceholderOnIdle);
    StopShootLoopFx();
    SetAimLineCount(0);
}

void RangedWeapon::OnAttach(IEquipmentAttachable& holder, WeaponAttachSlot& slot, bool onBodyWeapon) {
    Weapon::OnAttach(holder, slot, onBodyWeapon);
    // Runs before localLauncher is overwritten, or the launcher made for an earlier attach would
    // be left behind.
    DestroyLauncher();
    if (launcherTemplate) localLauncher = Instantiate(*launcherTemplate, &holder.GetTransform()).GetTransform();
    SetAimLineCount(0);
}

void RangedWeapon::OnDetach() {
    StopShootLoopFx();
    DestroyLauncher();
    SetAimLineCount(0);
}

void RangedWeapon::DestroyLauncher() {
    // Without a template localLauncher is the weapon's own configured point, which must survive a
    // detach.
    if (launcherTemplate && localLauncher) localLauncher->GetSceneObject().Destroy();
}

void RangedWeapon::ShowBullet(bool shown) {
    if (bulletPlaceholder) bulletPlaceholder->SetActive(shown);
}

void RangedWeapon::Shoot() {
    ShowBullet(false);
    PlayShootFx();
    SetAimLineCount(0);
}

void RangedWeapon::PlayShootFx() {
    SpawnFxAt(muzzleFlashTemplate, localLauncher);
    if (muzzleFlash) {
        WeaponVisualSetter::Bind(owner.As<IActor>(), muzzleFlash->GetSceneObject());
        muzzleFlash->Play();
    }
    SpawnFxAt(bulletEjectFx, bulletEjectAnchor);
}

void RangedWeapon::SpawnFxAt(const Ref<ParticleSystem>& fxTemplate, const Ref<Transform>& anchor) {
    if (!fxTemplate || !anchor) return;
    ParticleSystem& fx = pools->Spawn(fxTemplate);
    fx.GetTransform().SetPositionAndRotation(anchor->Position(), anchor->Rotation());
    fx.Play();
}

void RangedWeapon::OnStopUse() {
    SetAimLineCount(0);
    StopCharge();
    ShowBullet(showBulletPlaceholderOnIdle);
    StopIfSet(muzzleFlash);
}

void RangedWeapon::PlayShootLoopFx(float aliveTime) {
    // Without a loop flash the loop's feedback is not played either.
    if (!loopMuzzleFlash) return;
    // Ends a loop still running, whose feedback instance would otherwise be lost when the field is
    // overwritten.
    StopShootLoopFx();
    if (aliveTime > 0) loopMuzzleFlash->lifetime = Vec2(aliveTime);
    loopMuzzleFlash->Play();
    if (loopFeedback) loopFeedbackInstance = loopFeedback->PlayCreateNewInstance();
}

void RangedWeapon::StopShootLoopFx() {
    PlayWhile(false, loopMuzzleFlash);
    if (loopFeedbackInstance) {
        loopFeedbackInstance->StopFeedbacks();
        pools->Despawn(loopFeedbackInstance);
    }
    // Forgotten once despawned, so a second stop does not return it to the pool twice.
    loopFeedbackInstance = nullptr;
}

void RangedWeapon::OnChargeFull() {
    RestartIfSet(chargeFullFx);
}

void RangedWeapon::ShowIndicator(const Vec3& aimDir, const Vec3&, float range, int spreadCount, float spreadAngleStep) {
    if (!aimLineTemplate) return;
    SetAimLineCount(spreadCount);

    const Vec3 start = RealLauncherPosition();
    const Vec3 direction = Normalized(aimDir);
    const float length = SkillHelper::CalculateShootRange(start, owner->GetTransform().Position(), direction, range);
    float angle = -spreadAngleStep * static_cast<float>(spreadCount - 1) * 0.5f;
    for (const Ref<LineRenderer>& line : aimLines) {
        line->SetPositionCount(2);
        line->SetPosition(0, start);
        line->SetPosition(1, start + AngleAxis(angle, Axis::Up) * direction * length);
        angle += spreadAngleStep;
    }
}

// Adds or removes lines at the end until the count fits, so a steady count spawns nothing from
// frame to frame, and 0 clears them all. A count above 0 needs aimLineTemplate.
void RangedWeapon::SetAimLineCount(int count) {
    while (std::ssize(aimLines) < count) aimLines.push_back(pools->Spawn(aimLineTemplate));
    while (!aimLines.empty() && std::ssize(aimLines) > count) {
        pools->Despawn(aimLines.back());
        aimLines.pop_back();
    }
}

ENGINE_TYPE(LaserWeapon, RangedWeapon) {
    FIELD(normalLaserDistance);
    FIELD(hitParticle);
    FIELD(laserLauncher).Required();
    FIELD(loopParticle);
    FIELD(shootFeedback);
}

void LaserWeapon::Validate(Validation& check) const {
    RangedWeapon::Validate(check);
    check.Require(normalLaserDistance > 0, "normalLaserDistance", "must be above 0");
}

void LaserWeapon::Initialize() {
    RangedWeapon::Initialize();
    HideBeam();
}

void LaserWeapon::HideBeam() {
    // Makes UpdateLaserDistance ignore calls until the next Shoot.
    _isShoot = false;
    laserLauncher->GetSceneObject().SetActive(false);
    StopIfSet(hitParticle);
    StopIfSet(loopParticle);
}

void LaserWeapon::Shoot() {
    _isShoot = true;
    StopCharge();
    PlayIfSet(loopParticle);
    PlayIfSet(shootFeedback);
    laserLauncher->GetSceneObject().SetActive(true);
    RangedWeapon::Shoot();
}

void LaserWeapon::OnStopUse() {
    HideBeam();
    StopIfSet(shootFeedback);
    RangedWeapon::OnStopUse();
}

void LaserWeapon::UpdateLaserDistance(float distance, bool isHit, const Vec3& hitPoint) {
    constexpr float EndlessStretch = 30;

    if (!_isShoot) return;
    PlayWhile(isHit, hitParticle);
    if (isHit && hitParticle) hitParticle->GetTransform().SetPosition(hitPoint);
    // With a normal distance of 5, a distance of 10 gives a scale of 2; zero or less counts as
    // endless and gives 30 times the normal length.
    laserLauncher->SetLocalScale({1, 1, distance > 0 ? distance / normalLaserDistance : EndlessStretch});
}

} // namespace Quorvane2::inline Skills
