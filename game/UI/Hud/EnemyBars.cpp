/*
 * Draws health bars that float over enemies and the fixed bar of a boss, with one shared Tick that
 * decides whether a bar shows and then fills it. Enemy() supplies the target, so the boss bar
 * reuses the whole path by overriding it and leaving UpdatePosition empty. Floating bars share a
 * list of the screen areas taken in the current frame, and the order in which they tick decides
 * which one gives way.
 */
#include "game/UI/Hud/EnemyBars.h"

#include <algorithm>

#include "engine/Canvas/Placement.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Canvas/WorldCanvas.h"
#include "engine/Core/Service.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"
#include "game/Actor/Enemy/AIEnemy.h"
#include "game/Actor/Player/Player.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(EnemyHpBar, StatusIconBar) {
    FIELD(player).Default("variables/player");
    FIELD(container).Required();
    FIELD(hpProgress).Required();
    FIELD(hpWhiteProgress);
    FIELD(hp).Required();
    FIELD(alwaysShow);
}

IDamageTaker* EnemyHpBar::Enemy() {
    if (!_enemy) _enemy = GetComponentInParent<IDamageTaker>();
    return _enemy.Get();
}

namespace {

/// The bars drawn so far in this frame, which a later one rises clear of.
struct PlacedBars {
    std::int64_t frame = -1;
    std::vector<Rect> areas;

    // The first bar to ask in a new frame empties the list, so no bar has to reset it at the
    // frame's end.
    std::vector<Rect>& OfThisFrame() {
        if (frame != Time::FrameCount()) areas.clear();
        frame = Time::FrameCount();
        return areas;
    }
};

} // namespace

void EnemyHpBar::UpdatePosition() {
    const Vec3 place = Enemy()->LockPosition() + Vec3(0, 2, 0);
    // The bar goes back to its unlifted place before `barAt` is read. Otherwise the lift of the
    // last frame would be measured again and added to the new one.
    GetTransform().SetPosition(place);
    const Camera* camera = Camera::Main();
    if (!camera || !hp->ActiveSelf()) return;
    const Vec3 barAt = hp->GetTransform().Position();
    if (camera->WorldToScreenPoint(barAt).z <= 0) return;
    GetTransform().SetPosition(place + ScreenLift(*camera, barAt, ClearLift(*camera, barAt)));
}

float EnemyHpBar::ClearLift(const Camera& camera, const Vec3& barAt) {
    constexpr float MostBars = 3;  // higher, and a bar would seem to belong to another enemy
    constexpr float Gap = 1.25f;   // of a bar's height
    constexpr float Settling = 12; // per second: a bar glides to its new height rather than jumping

    const Vec2 size = hp->GetComponent<RectTransform>()->Size() * Vec2(hp->GetTransform().LossyScale());
    Rect area = ScreenFootprint(camera, barAt, size * Vec2(1, Gap));
    std::vector<Rect>& placed = Service<PlacedBars>().OfThisFrame();
    // The area includes the gap, so a bar 20 pixels high takes 25 and may rise by at most 75.
    const float wanted = LiftClear(area, placed, MostBars * area.height);
    area.y += wanted;
    // The area is stored at its wanted height, not at the eased one, so later bars make room for
    // where this one will settle.
    placed.push_back(area);
    // At 60 frames per second each frame covers a fifth of the remaining way. The cap of 1 stops a
    // frame longer than 1/12 of a second from overshooting.
    _lift += (wanted - _lift) * std::min(1.0f, Settling * Time::DeltaTime());
    return _lift;
}

void EnemyHpBar::Initialize() {
    _shouldShow = Enemy() != player->Value().Get();
    container->SetActive(false);
    _initialized = false;
}

void EnemyHpBar::Tick() {
    const IDamageTaker* enemy = Enemy();
    const Ref<Player> hero = player->Value();
    const bool shown = _shouldShow && enemy && enemy->Initialized() && enemy->Alive() && hero && hero->Alive();
    container->SetActive(shown);
    if (!shown) return;

    _newRatio = enemy->HpRatio();
    // The first shown tick after Initialize makes all three ratios equal, so a reused bar starts
    // without a trail from its former health.
    if (!_initialized) _whiteRatio = _lastRatio = _newRatio;
    _initialized = true;

    hp->SetActive(alwaysShow || _newRatio < 1);
    UpdatePosition();
    UpdateTrail();
    ShowStatusOf(enemy);
    hpProgress->SetFillAmount(_newRatio);
    if (hpWhiteProgress) hpWhiteProgress->SetFillAmount(_whiteRatio);
}

void EnemyHpBar::UpdateTrail() {
    constexpr float WaitSeconds = 0.2f, BarsPerSecond = 0.5f;
    if (_lastRatio > _newRatio) _lastTimeTakeDamage = Time::Now();
    if (_lastRatio < _newRatio) _whiteRatio = _newRatio;
    _lastRatio = _newRatio;
    if (Time::Now() - _lastTimeTakeDamage > WaitSeconds && _newRatio < _whiteRatio) {
        _whiteRatio = std::max(_whiteRatio - BarsPerSecond * Time::DeltaTime(), _newRatio);
    }
}

ENGINE_TYPE(BossHpBar, EnemyHpBar) {
    FIELD(bossVariable).Required();
    FIELD(nameText).Required();
    FIELD(bossFrontBg).Required();
    FIELD(eliteFrontBg).Required();
    METHOD(OnShowBossHp);
    METHOD(OnChangeBossName);
    METHOD(CheckFrontBg);
}

IDamageTaker* BossHpBar::Enemy() {
    return bossVariable->Value().Get();
}

void BossHpBar::Initialize() {
    EnemyHpBar::Initialize();
    _showing = _showed = false;
}

void BossHpBar::OnShowBossHp(const std::string& bossName) {
    if (_showing && nameText->Text() == bossName) return;
    OnChangeBossName(bossName);
    _showing = true;
    container->SetActive(true);
    // The base Tick is called directly because this class's own Tick does nothing while `_showed`
    // is false.
    EnemyHpBar::Tick();
    following.Stop();
    following = StartRoutine(IEFollowBoss());
}

Routine BossHpBar::IEFollowBoss() {
    co_await WaitSeconds(1.5f);
    co_await WaitUntil([this] { return Enemy() != nullptr; });
    _showed = true;
}

void BossHpBar::Tick() {
    if (!_showed) return;
    EnemyHpBar::Tick();
    // The base Tick has already hidden the bar by now. Clearing the flags and the name lets a boss
    // of the same name be announced again.
    if (Enemy()) return;
    _showing = _showed = false;
    nameText->SetText("");
}

void BossHpBar::OnChangeBossName(const std::string& bossName) {
    nameText->SetText(bossName);
    CheckFrontBg();
}

void BossHpBar::CheckFrontBg() {
    const IDamageTaker* boss = Enemy();
    if (!boss) return;
    const bool isBoss = HasFlag(boss->Type(), ActorType::Boss);
    // An actor with both flags gets the boss frame; one with neither leaves the frames as they
    // were.
    if (!isBoss && !HasFlag(boss->Type(), ActorType::Elite)) return;
    bossFrontBg->SetActive(isBoss);
    eliteFrontBg->SetActive(!isBoss);
}

} // namespace Quorvane2::inline UI
