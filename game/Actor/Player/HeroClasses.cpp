/*
 * Gives three hero classes their talents by overriding the hooks of Player. Stat getters add a
 * class term to the inherited value, UpdateBuff ticks the class's buffs after the shared ones, and
 * SurviveFatalHit can turn a fatal hit into a rescue. A rescue also makes the hero unyielding for
 * the length of its buff, and that has to be undone both when the buff runs out and when
 * ClearStatusEffects cuts it short. InitProperties resets the counters and marks that limit how
 * often a talent works.
 */
#include "game/Actor/Player/HeroClasses.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/CryptoRandom.h"
#include "game/Helper/OptionalFx.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/LeftyCount.h"

namespace Quorvane2::inline Actors {

namespace {

/// Several talents change below this share of the hit points.
constexpr float LowHpRatio = 0.5f;

// In seconds, counted from the last rescue and not from the end of its buff.
constexpr float SecondWindCooldown = 90;
constexpr float SecondWindHpRatio = 0.5f;
constexpr int SwingsPerRollRefresh = 3;

} // namespace

ENGINE_TYPE(Huntress, Player) {
    FIELD(crownFlameBuffFx);
}

void Huntress::InitProperties() {
    Player::InitProperties();
    _crownFlameBuff.clear();
    _lastTimeSecondWindBuff = 0;
    _weaponUseSkillCount = 0;
    // Starting from now rather than 0 makes the first rhythm wait its full interval.
    lastTimeBattleRhythm = Time::Now();
}

float Huntress::DamageReduction() const {
    // One stat serves two talents: from half the hit points upwards it reduces damage, and below
    // that HealExtra uses it as extra healing. The two conditions must stay exact opposites, or
    // both would apply at once, or neither.
    return Player::DamageReduction() + (HpRatio() >= LowHpRatio ? Stat(&Parameters::HuntressHighHpReductionBonus) : 0);
}

float Huntress::HealExtra() const {
    return Player::HealExtra() + (HpRatio() < LowHpRatio ? Stat(&Parameters::HuntressHighHpReductionBonus) : 0);
}

bool Huntress::CanActiveBattleRhythm() const {
    const float rhythm = Stat(&Parameters::BattleRhythm);
    // The stat is the interval in seconds: with 8, the answer is yes from 8 seconds after
    // lastTimeBattleRhythm. Asking does not restart the interval.
    return rhythm > 0 && Time::Now() - lastTimeBattleRhythm >= rhythm;
}

void Huntress::BuffDefense(DefenseBuff buff) {
    Player::BuffDefense(buff);
    // Each defence buff starts this healing afresh for its own length, replacing what was left of
    // the last one instead of adding to it.
    if (const float seconds = Stat(&Parameters::AmuletHealBuffBonus); seconds > 0) _amuletBuffBonus = {{seconds}};
}

void Huntress::OnUseSkillHeal() {
    if (const float seconds = Stat(&Parameters::PotionMasteryBuffBonus); seconds > 0) BuffPotionMastery({{seconds}});
}

std::vector<StatusEffectData> Huntress::GetStatusEffectsBuffData(const DamageConfig& damageConfig) {
    // A buff that was granted with no hits would hold up those behind it for good.
    while (!_crownFlameBuff.empty() && !_crownFlameBuff.front().IsValid()) _crownFlameBuff.pop_front();
    if (_crownFlameBuff.empty() || !HasFlag(damageConfig.damageType, DamageType::Melee | DamageType::Weapon)) return {};

    // Buffs queue up and only the front one is used. Its timer counts hits, not seconds, so each
    // call that gets this far spends one: a buff of 3 serves three calls. The effect is copied out
    // first, because the tick may end the buff and pop_front then destroys it.
    CrownFlameBuff& buff = _crownFlameBuff.front();
    const StatusEffectData effect = buff.GetStatusEffectData();
    buff.Tick(1);
    if (!buff.IsValid()) _crownFlameBuff.pop_front();
    return {effect};
}

void Huntress::UpdateBuff() {
    Player::UpdateBuff();
    PlayWhile(!_crownFlameBuff.empty(), crownFlameBuffFx);
    _potionMasteryBuff.Tick(Time::DeltaTime());
    Regenerate(_potionMasteryBuff.HealPercentPerSecond());
    _amuletBuffBonus.Tick(Time::DeltaTime());
    Regenerate(_amuletBuffBonus.HealPercentPerSecond());
    // Tick reports the moment the buff runs out, so the normal priority is restored once and not
    // in every frame.
    if (_secondWindBuff.Tick(Time::DeltaTime())) SetUnyielding(false);
}

void Huntress::ClearStatusEffects() {
    Player::ClearStatusEffects();
    _potionMasteryBuff = {};
    _amuletBuffBonus = {};
    // The exchange empties the buff and yields the old one. An emptied buff can no longer run out
    // in UpdateBuff, so a running one has to give up the priority here.
    if (std::exchange(_secondWindBuff, {}).IsValid()) SetUnyielding(false);
}

void Huntress::OnUseWeaponSkill() {
    Player::OnUseWeaponSkill();
    const float refresh = Stat(&Parameters::SwordReduceDash);
    if (refresh <= 0 || !HoldsSword()) return;
    // Swings count only while the talent is active and a sword is held; the third, sixth and ninth
    // shorten the roll's cooldown.
    if (++_weaponUseSkillCount % SwingsPerRollRefresh == 0) SkillRoll()->ReduceCooldownPercent(refresh);
}

bool Huntress::HoldsSword() const {
    const auto isSword = [](const AttachConfig& attach) { return attach.slot == WeaponAttachSlotType::Sword; };
    return GetWeapon() && std::ranges::any_of(GetWeapon()->AttachConfigs(), isSword);
}

void Huntress::TryLifeSteal(float damage, int attackId) {
    const bool desperateSwordHit = attackId == AttackIds::Sword && HpRatio() < LowHpRatio;
    // Both shares go into a single heal in place of the inherited one; calling that as well would
    // steal life twice. Shares of 0.05 and 0.1 on 100 damage heal 15.
    StealLife(LifeSteal() + (desperateSwordHit ? Stat(&Parameters::SwordLifeStealLowHpBonus) : 0), damage);
}

float Huntress::SurviveFatalHit(float hpLeft) {
    const float seconds = Stat(&Parameters::SecondWindBonus);
    // Returning hpLeft unchanged lets the hit kill. Otherwise a hero with 200 maximum hit points
    // is left with 100, and the cooldown starts.
    if (seconds <= 0 || Time::Now() - _lastTimeSecondWindBuff < SecondWindCooldown) return hpLeft;
    _lastTimeSecondWindBuff = Time::Now();
    HealFx(true);
    _secondWindBuff = {{seconds}};
    SetUnyielding(true);
    return MaxHp() * SecondWindHpRatio;
}

ENGINE_TYPE(Flayer, Player) {
    FIELD(ritualDaggerBuffFx);
}

void Flayer::InitProperties() {
    Player::InitProperties();
    _lastDance = false;
}

float Flayer::DamageReduction() const {
    const float lowHpBonus = HpRatio() < LowHpRatio ? Stat(&Parameters::DamageReductionLowHp) : 0;
    return Player::DamageReduction() + _ritualDaggerBuff.DamageReduction() + lowHpBonus;
}

float Flayer::WeaponDamageBonus() const {
    return Player::WeaponDamageBonus() + _flayerKillEnemyBuff.WeaponDamageBonus();
}

float Flayer::DamageReflection() const {
    return Player::DamageReflection() + _lastVengeanceBuff.DamageReflection();
}

void Flayer::BuffLastVengeance(LastVengeanceBuff buff) {
    SetUnyielding(true);
    _lastVengeanceBuff = buff;
}

void Flayer::OnDealDamageToEnemy(const DealtDamage& dealt) {
    Player::OnDealDamageToEnemy(dealt);
    if (!dealt.isEnemyDead) return;
    // Any kill restarts this buff, whatever dealt it, while the roll refresh below is for dagger
    // kills alone.
    if (const float seconds = Stat(&Parameters::FlayerKillEnemyBuff); seconds > 0) BuffFlayerKillEnemy({{seconds}});

    const float chance = Stat(&Parameters::DaggerDashCoolDownChance);
    const float refresh = Stat(&Parameters::DaggerDashCoolDown);
    if (chance <= 0 || refresh <= 0 || !GetWeapon()) return;
    const bool won = chance >= CryptoRandom::Value();
    if (won && dealt.attackId == AttackIds::Dagger) SkillRoll()->ReduceCooldownPercent(refresh);
}

void Flayer::UpdateBuff() {
    Player::UpdateBuff();
    _ritualDaggerBuff.Tick(Time::DeltaTime());
    PlayWhile(_ritualDaggerBuff.IsValid(), ritualDaggerBuffFx);
    _flayerKillEnemyBuff.Tick(Time::DeltaTime());
    if (_lastVengeanceBuff.Tick(Time::DeltaTime())) SetUnyielding(false);
}

void Flayer::ClearStatusEffects() {
    Player::ClearStatusEffects();
    _ritualDaggerBuff = {};
    ResetFx(ritualDaggerBuffFx);
    _flayerKillEnemyBuff = {};
    if (std::exchange(_lastVengeanceBuff, {}).IsValid()) SetUnyielding(false);
}

void Flayer::HandleDamageForce(DamageType damageType, CombinedDamageForceData force) {
    if (!_lastVengeanceBuff.IsValid()) Player::HandleDamageForce(damageType, force);
}

void Flayer::ReduceHp(float value, ActorType attackerType) {
    // While the buff runs, no loss gets through, so the 1 hit point left by SurviveFatalHit cannot
    // be taken by the next hit.
    if (!_lastVengeanceBuff.IsValid()) Player::ReduceHp(value, attackerType);
}

float Flayer::SurviveFatalHit(float hpLeft) {
    const float seconds = Stat(&Parameters::LastVengeance);
    // The order matters: without the talent the exchange is not reached and the single chance
    // stays unspent. With it, the first fatal hit sets the mark and is survived; a second finds it
    // set and kills, until InitProperties clears it.
    if (seconds <= 0 || std::exchange(_lastDance, true)) return hpLeft;
    BuffLastVengeance({{seconds}});
    return 1;
}

ENGINE_TYPE(Forester, Player) {}

void Forester::InitProperties() {
    Player::InitProperties();
    // The counter is kept outside the hero, so an earlier count would otherwise carry over.
    LeftyCount() = 0;
}

float Forester::DamageReduction() const {
    // The bonus does not grow with the count: one or three give the same reduction.
    return Player::DamageReduction() + (LeftyCount() > 0 ? Stat(&Parameters::LeftyReductionForOwner) : 0);
}

} // namespace Quorvane2::inline Actors
