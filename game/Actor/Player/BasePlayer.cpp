/*
 * Takes a hero through its time in a room: InitProperties puts on class, equipment and weapon,
 * Tick runs the cooldowns, OnExitRoom takes everything off again, and CleanUp lets go of the item
 * bridge. Parameters and bridge must be set before InitProperties. OnExitRoom has to come before
 * CleanUp, because equipment is detached through the bridge. While subscribed to the maximum HP,
 * the hero keeps its share of health when that maximum changes. The rest handles quick skills,
 * attack numbering and the talents that pay out on skills or walking.
 */
#include "game/Actor/Player/BasePlayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/CryptoRandom.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/CharacterSkinData.h"
#include "game/Data/Talents.h"
#include "game/GamePlay/Rewards/IDropExecutor.h"
#include "game/Helper/OptionalFx.h"
#include "game/Items/WeaponData.h"
#include "game/Parameters/ParameterModify.h"
#include "game/Skills/SkillEvents.h"

namespace Quorvane2::inline Actors {

namespace {

/// Real seconds between a spawn and the last set-up of its model.
constexpr float ModelSettleTime = 0.1f;
constexpr int LastAttackIndex = 1000;

/// Every so many metres walked, there is this chance of finding souls.
constexpr float SoulFindDistance = 10;
// One chance in twenty for each stretch, so on average one find in 200 metres.
constexpr float SoulFindChance = 0.05f;

} // namespace

ENGINE_TYPE(BasePlayer, Actor) {
    FIELD(rollSkill).Required();
    FIELD(healSkill).Required();
    FIELD(usingSkillEvent);
    FIELD(luckOfSeaParticle);
    FIELD(prospectorParticle);
    FIELD(luckExploreParticle);
    FIELD(thornsParticle);
    FIELD(protectionParticle);
    FIELD(recklessParticle);
    FIELD(leechingFx);
    FIELD(mushroomBuffFx);
    FIELD(mushroomSpeedBuffFx);
    FIELD(defenseBuffFx);
    FIELD(appleBuffFx);
    FIELD(strengthPotionBuffFx);
    FIELD(bloodEchoBuffFx);
    FIELD(bloodEchoAoeFx);
    FIELD(flameGodBuffFx);
    FIELD(reviveFx);
    FIELD(dropConfigCommon);
    FIELD(characterClassConfig).Required();
    METHOD(OnRoomClear);
    METHOD(SetGodMode);
    METHOD(SetInvincible);
}

void BasePlayer::SetConfig(ActorConfig& newConfig, TeamConfig& newTeamConfig) {
    Actor::SetConfig(newConfig, newTeamConfig);
    playerConfig = dynamic_cast<PlayerConfig*>(&newConfig);
}

CharacterClassConfig* BasePlayer::GetCharacterClassConfig() const {
    return characterClassConfig.Get();
}

void BasePlayer::SetParameters(Parameters* value) {
    // Must run while the old sheet is still in place; afterwards its event could no longer be
    // reached and would go on calling this hero.
    StopFollowingMaxHp();
    Actor::SetParameters(value);
    if (parameters) parameters->FinalMaxHp->OnChangedEvent.Add(this, &BasePlayer::OnMaxHpChanged);
}

void BasePlayer::OnMaxHpChanged(float oldValue, float newValue) {
    if (oldValue == newValue) return;
    // Keeps the share of health: 50 of 100 becomes 75 when the maximum rises to 150. An old
    // maximum of 0 has no share to keep, so the hero is filled up. The min caps health that stood
    // above the old maximum.
    SetHp(oldValue > 0 ? std::min(Hp() / oldValue * newValue, newValue) : newValue);
}

void BasePlayer::StopFollowingMaxHp() {
    // Can run more than once for one hero, since OnExitRoom and StopListenEvents both call it.
    if (parameters) parameters->FinalMaxHp->OnChangedEvent.Remove(this, &BasePlayer::OnMaxHpChanged);
}

void BasePlayer::InitProperties() {
    // Checked before any work, because the class modifiers and the equipment below read both
    // pointers without a test.
    if (!parameters || !playerItemBridge) throw std::logic_error("a hero needs its parameters and item bridge first");
    Actor::InitProperties();
    roomCleared = despawning = _godMode = _invincible = false;
    _lastAttackIndex = 0;
    runtimeParameterModifies.clear();

    EquipClass();
    // Equipment goes on before SetupWeapon, which falls back on the class's default weapon when
    // GetWeapon still finds none.
    AttachEquipments();
    SetupWeapon();
    StartRoutine(SetupModelDelay());
}

void BasePlayer::Tick() {
    // Once OnExitRoom has run, the skills and equipment are detached, so nothing may be updated
    // any more.
    if (despawning) return;
    Actor::Tick();
    if (skillRoll) skillRoll->UpdateCooldown(Time::DeltaTime());
    if (skillHeal) skillHeal->UpdateCooldown(Time::DeltaTime());
    if (playerItemBridge) playerItemBridge->UpdateArtifactSkillCoolDown(Time::DeltaTime());
}

void BasePlayer::OnRoomClear() {
    roomCleared = true;
    ClearNegativeStatusEffects();
}

void BasePlayer::OnExitRoom(bool) {
    despawning = true;
    if (currentSkill) StopCurrentSkill();
    // Comes before equipment and class modifiers are taken off. Removing them can change the
    // maximum HP, and OnMaxHpChanged would then rescale the hero's health on the way out.
    StopFollowingMaxHp();
    DetachEquipments();
    UnEquipClass();
    DetachSkills();
}

void BasePlayer::StopListenEvents() {
    Actor::StopListenEvents();
    StopFollowingMaxHp();
}

void BasePlayer::CleanUp() {
    if (!playerItemBridge) return;

    // An equipped weapon belongs to the profile; only the class's default weapon is the hero's own.
    const std::vector<Ref<EquipmentData>> worn = playerItemBridge->Equipments();
    if (std::find(worn.begin(), worn.end(), GetWeapon()) == worn.end()) UnEquipDefaultWeapon();
    playerItemBridge->Cleanup();
    // The null bridge makes a second CleanUp return at once, and makes InitProperties throw until
    // a new bridge is set.
    playerItemBridge = nullptr;
}

void BasePlayer::EquipClass() {
    ApplyClassParam();
    EquipSkin();
    characterClassConfig->SkillGroupManager().AttachSkill(*this);
}

void BasePlayer::UnEquipClass() {
    UnApplyClassParam();
    UnEquipSkin();
    characterClassConfig->SkillGroupManager().DetachSkill();
}

void BasePlayer::ApplyClassParam() {
    for (const auto& modify : characterClassConfig->ClassParameterModifies()) {
        // The copy is applied and kept, so that UnApplyClassParam can later undo the very same
        // object while the class config stays unchanged.
        runtimeParameterModifies.emplace_back(modify->CreateCopy())->Apply(parameters.Get());
    }
}

void BasePlayer::UnApplyClassParam() {
    // The list is emptied as it is taken, so a second call has nothing left to undo.
    for (const auto& modify : std::exchange(runtimeParameterModifies, {})) modify->UnApply(parameters.Get());
}

void BasePlayer::EquipSkin() {
    StopCurrentSkill();
    UnEquipSkin();
    if (auto* skin = characterClassConfig->GetCurrenSkin()) skin->EquipSkin(this);
}

void BasePlayer::UnEquipSkin() {
    if (auto* skin = characterClassConfig->GetCurrenSkin()) skin->UnEquipSkin();
}

void BasePlayer::AttachEquipments() {
    for (const Ref<EquipmentData>& item : playerItemBridge->Equipments()) item->Attach(this);
}

void BasePlayer::DetachEquipments() {
    // The bridge is null once CleanUp has run.
    if (!playerItemBridge) return;
    for (const Ref<EquipmentData>& item : playerItemBridge->Equipments()) item->Detach();
}

void BasePlayer::SetupWeapon() {
    // An equipped weapon takes precedence. A class without a default leaves the hero with no
    // weapon.
    if (GetWeapon() || !characterClassConfig->DefaultWeapon()) return;
    // A copy, because rank and level are written to it and the class's own default must keep its
    // values.
    const Ref<WeaponData> copy = characterClassConfig->DefaultWeapon()->CreateCopy<WeaponData>();
    copy->SetRankAndLevel({.rank = EquipmentRank::Common, .level = 1});
    AttachDefaultWeapon(copy.Get());
}

Routine BasePlayer::SetupModelDelay() {
    UnApplyModel();
    // Counted in real time, so slowing the game clock does not stretch the wait.
    co_await WaitRealSeconds(ModelSettleTime);
    SetupModel();
}

void BasePlayer::UnApplyModel() {
    StopCurrentSkill();
    ForgetModel();
}

void BasePlayer::AttachSkills() {
    // The hero works on copies, so that its cooldowns and its attachment do not touch the
    // configured skills.
    skillRoll = rollSkill->CreateCopy<Skill>();
    skillRoll->Attach(this);
    skillHeal = healSkill->CreateCopy<QuickActionSkill>();
    skillHeal->Attach(this);
}

void BasePlayer::DetachSkills() {
    // Either pointer may be null if AttachSkills has not run. Stop comes before Detach, so the
    // skill ends while it still belongs to the hero.
    for (Skill* skill : std::initializer_list<Skill*>{skillRoll.Get(), skillHeal.Get()}) {
        if (!skill) continue;
        skill->Stop();
        skill->Detach();
    }
}

void BasePlayer::UseQuickSkill(Skill& skill, int attackIndex, int inputIndex, InputSkillIndex inputSkillIndex) {
    SpawnSkillText(skill.Title(), LockPosition());
    skill.Use(attackIndex, inputIndex, inputSkillIndex);
}

int BasePlayer::GetAttackIndex() {
    // Counts from 1 to 1000 and starts over: 0 gives 1, 999 gives 1000, and 1000 gives 1 again. 0
    // is never handed out.
    _lastAttackIndex = _lastAttackIndex % LastAttackIndex + 1;
    return _lastAttackIndex;
}

void BasePlayer::OnSkillStopped(Skill& skill) {
    Actor::OnSkillStopped(skill);
    if (usingSkillEvent) usingSkillEvent->Raise({skill});
}

void BasePlayer::OnUseWeaponSkill() {
    Actor::OnUseWeaponSkill();
    const float chance = Stat(&Parameters::EnchantmentArtifactCooldownChance);
    // The first test keeps a roll of exactly 0 from succeeding when the hero has no such chance.
    // With 0.3, a roll of 0.25 succeeds and takes the artifact cooldown one second further, on top
    // of what Tick does.
    if (chance > 0 && chance >= CryptoRandom::Value()) playerItemBridge->UpdateArtifactSkillCoolDown(1);
}

void BasePlayer::OnUseArtifactSkill() {
    HealShareOfMaxHp(Stat(&Parameters::UseArtifactToHeal));
}

void BasePlayer::AutoMove(const Vec3& position) {
    autoMoveTarget = position;
    isAutoMoving = true;
}

void BasePlayer::UpdateMoveDistance(float value) {
    const float souls = MoveToClaimSoulFragment();
    // The stat is both the switch and the size of the find: without it, the distance walked is not
    // even counted.
    if (souls <= 0) return;
    _moveDistance += value;
    if (_moveDistance < SoulFindDistance) return;
    // Subtracting keeps the remainder: 9.5 metres plus 1.2 make 10.7, and 0.7 counts towards the
    // next stretch. The stretch is used up whether or not the roll below succeeds.
    _moveDistance -= SoulFindDistance;
    if (CryptoRandom::Value() >= SoulFindChance) return;

    // The drop depends on this config; the particle below plays for a successful roll either way.
    if (dropConfigCommon) {
        dropConfigCommon->Drop({RewardConfig(RewardType::Soul, souls)}, Position(), 1, DropSource::Normal);
    }
    PlayIfSet(luckExploreParticle);
}

} // namespace Quorvane2::inline Actors
