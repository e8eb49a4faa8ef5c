/*
 * Reads and checks the settings shared by pets and bees, and gives both their weapon, skills and
 * aim. InitSkills and UpdateDirection read petConfig, so the config has to be in place before
 * initialisation. The skills in the list are copies attached to this actor, and CleanUp detaches
 * them again. UpdateDirection refreshes the aimed enemy and the direction towards it, which the
 * states then turn to.
 */
#include "game/Actor/Pets/Companion.h"

#include "engine/Animation/Animator.h"
#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Actor/Pets/Pet.h"
#include "game/Animator/ActorAnims.h"
#include "game/Skills/SkillAnimations.h"
#include "game/Utils/EquipmentUtils.h"

namespace Quorvane2::inline Actors {

ENGINE_TYPE(PetConfig, ActorConfig) {
    FIELD(petTemplate);
    FIELD(weapon).Required();
    FIELD(attackInterval).AtLeast(0);
    FIELD(spawnSkill);
    FIELD(skills);
    FIELD(followDistance);
    FIELD(rangeAimEnemy);
    FIELD(petLevelScaleHp).AtLeast(0);
    FIELD(petLevelScaleAtk).AtLeast(0);
}

ENGINE_TYPE(Companion, Actor) {
    FIELD(explodeFxTemplate);
    FIELD(explodeAnchor).Required();
}

int PetConfig::GetHp(float baseHp, int power) const {
    return EquipmentUtils::GetPetHp(baseHp, power, petLevelScaleHp);
}

int PetConfig::GetDamage(float baseDamage, int power) const {
    return EquipmentUtils::GetPetDamage(baseDamage, power, petLevelScaleAtk);
}

void PetConfig::Validate(Validation& check) const {
    ActorConfig::Validate(check);
    constexpr auto Lacking = "must be off for a kind that has no state for it";
    // A config without a pet template is taken for a bee's, and the rules below branch on that.
    const bool isBee = !petTemplate;
    check.Require(!skills.empty(), "skills", "must have at least one");
    // Among the pets, PetLefty is the one that registers a GetHitState. A bee passes too, because
    // its CanGetHitAnim returns false whatever the config says.
    check.Require(!canGetHitAnim || isBee || petTemplate.As<PetLefty>(), "canGetHitAnim", Lacking);
    check.Require(!canBeStagger || !(isBee || petTemplate.As<PetBeeHive>()), "canBeStagger", Lacking);
    if (isBee && !skills.empty() && skills.front())
        check.Require(skills.front()->AimAssistAngle() > 0, "skills", "need an aimAssistAngle, or a bee never attacks");
    if (const AnimatorController* controller = AnimatorControllerOf(petTemplate.Get())) {
        if (spawnSkill) RequireAnimatorStates(*spawnSkill, *controller, check, "spawnSkill");
        for (std::size_t index = 0; index < skills.size(); ++index) {
            if (skills[index])
                RequireAnimatorStates(*skills[index], *controller, check, fmt::format("skills/{}", index));
        }
    }
}

float Companion::OwnerStat(Ref<Parameter> Parameters::* stat) const {
    const Parameters* sheet = OwnerParameters();
    return sheet ? (sheet->*stat)->Value() : 0;
}

void Companion::InitProperties() {
    // With the last attack at time 0, a pet spawned at clock time 50 with an interval of 2 passes
    // the interval test at once, since 50 - 0 > 2.
    Actor::InitProperties();
    SetLastTimeAttack(0);
}

void Companion::InitSkills() {
    AttachDefaultWeapon(petConfig->weapon->CreateCopy<WeaponData>().Get());
    skills.clear();
    // Learn is virtual: for a pet, the override also puts its level and rank on the copy.
    for (const Ref<Skill>& source : petConfig->skills) skills.push_back(Learn(*source));
}

Ref<Skill> Companion::Learn(const Skill& source) {
    Ref<Skill> skill = source.CreateCopy<Skill>();
    skill->Attach(this);
    return skill;
}

void Companion::CleanUp() {
    Actor::CleanUp();
    // The exchange empties the member before the loop, so nothing that Detach sets off can find a
    // half-detached list.
    for (const Ref<Skill>& skill : std::exchange(skills, {})) skill->Detach();
}

void Companion::UpdateDirection() {
    // The facing direction stands in when there is no enemy, or when the enemy is straight above
    // or below and the flattened offset has no length.
    aimedDirection = ForwardDirection();
    aimedEnemy = GetAimedEnemy(aimedDirection, petConfig->rangeAimEnemy, false);
    if (!aimedEnemy) return;
    const Vec3 toEnemy = Normalized(Flat(aimedEnemy->Position() - Position()));
    if (!IsZero(toEnemy)) aimedDirection = toEnemy;
}

void Companion::SpawnFx() {
    if (!explodeFxTemplate) return;
    ParticleSystem& fx = pools->Spawn(explodeFxTemplate);
    fx.GetTransform().SetPosition(explodeAnchor->Position());
    fx.Play();
}

void Companion::EnsureLocomotion() {
    const Animator* animator = GetAnimator();
    // A transition already heading for Locomotion is left alone, so a second call during the blend
    // does not start it anew.
    if (!IsInLocomotion() && animator->NextState() != ActorAnims::Locomotion) PlayLocomotion();
}

} // namespace Quorvane2::inline Actors
