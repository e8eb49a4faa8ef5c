/*
 * Runs a class's talents in three levels: a manager passes calls to its groups, and a group to its
 * talents. Load has to come first, as it gives groups their owning class and talents the passive
 * copies that Attach puts on an actor. A pick or reset changes only the stored values and raises
 * OnChanged, which the manager passes on; putting passives on or taking them off is a separate
 * call.
 */
#include "game/Data/Talents.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Utils/TranslatedNames.h"

namespace Quorvane2::inline Data {

ENGINE_ENUM(TalentType, Offensive, Defensive, Utility, Artifacts, Bow, Sword, Axe, Stiletto, DamageOverTime, Summon);

ENGINE_TYPE(ClassSkillTalent, BaseVariable<bool>) {
    FIELD(title).Term();
    FIELD(icon);
    FIELD(talentType);
    FIELD(passiveSkill).Required();
    FIELD(bonusPassive);
}

ENGINE_TYPE(ClassSkillGroup, BaseSO) {
    FIELD(classSkillGroupName);
    FIELD(heroLevelToUnlock);
    FIELD(classSkillTalents);
}

ENGINE_TYPE(ClassSkillGroupManager, BaseSO) {
    FIELD(classSkillGroups);
}

void ClassSkillGroup::Validate(Validation& check) const {
    BaseSO::Validate(check);
    // A tier without a talent could be learnt for ever, and the talents button would never lose its mark.
    check.Require(!classSkillTalents.empty(), "classSkillTalents", "must hold at least one talent");
}

void ClassSkillTalent::Load() {
    Detach(); // The copies that are dropped could never be taken off again.
    // The main passive goes in first because RuntimePassive returns the front of this list.
    runtimePassives = {passiveSkill->CreateCopy<Passive>()};
    for (const auto& passive : bonusPassive) runtimePassives.push_back(passive->CreateCopy<Passive>());
}

void ClassSkillTalent::Unlock() {
    SetValue(true);
    Save(true);
}

void ClassSkillTalent::Attach(IActor& owner) const {
    if (!Value()) return;
    for (const auto& passive : runtimePassives) passive->Attach(owner);
}

// Unlike Attach, this does not ask whether the talent is picked: a reset may have cleared the
// value while the passives were still on the actor.
void ClassSkillTalent::Detach() const {
    for (const auto& passive : runtimePassives) passive->Detach();
}

std::string ClassSkillTalent::Title() const {
    return Localization::Translate(title);
}

std::string ClassSkillTalent::GetTalentTypeDesc() const {
    return TranslatedNames(talentType);
}

void ClassSkillGroup::Load(CharacterClassConfig& owningClass) {
    characterClassConfig = owningClass;
    for (const auto& talent : classSkillTalents) talent->Load();
}

// False until Load has set the class, and again once that class is gone, since the reference is
// weak. With heroLevelToUnlock at 10, level 9 fails and level 10 passes.
bool ClassSkillGroup::IsUnlocked() const {
    return characterClassConfig && characterClassConfig->IsUnlocked() &&
           characterClassConfig->Level() >= heroLevelToUnlock;
}

bool ClassSkillGroup::CanUnlockSkillTalent() const {
    return IsUnlocked() && std::ranges::none_of(classSkillTalents, [](const auto& talent) { return talent->Value(); });
}

std::string ClassSkillGroup::OnUnlockSkill(int value) {
    // LevelMax is the last valid index: three talents allow 0 to 2. An empty group gives -1, which
    // turns away every index, although CanUnlockSkillTalent can be true there.
    if (!CanUnlockSkillTalent() || value < 0 || value > LevelMax()) return {};
    classSkillTalents[value]->Unlock();
    OnChanged.Invoke();
    return classSkillTalents[value]->Id();
}

void ClassSkillGroup::ResetSkillTalents() {
    for (const auto& talent : classSkillTalents) talent->ResetTalent();
    OnChanged.Invoke();
}

void ClassSkillGroup::Attach(IActor& owner) const {
    for (const auto& talent : classSkillTalents) talent->Attach(owner);
}

void ClassSkillGroup::Detach() const {
    for (const auto& talent : classSkillTalents) talent->Detach();
}

void ClassSkillGroupManager::Load(CharacterClassConfig& owningClass) {
    for (const auto& group : classSkillGroups) {
        // Removing before adding keeps a single subscription when Load runs again; otherwise one
        // pick would be announced several times.
        group->OnChanged.Remove(this, &ClassSkillGroupManager::OnClassSkillChanged);
        group->OnChanged.Add(this, &ClassSkillGroupManager::OnClassSkillChanged);
        group->Load(owningClass);
    }
}

void ClassSkillGroupManager::AttachSkill(IActor& owner) const {
    for (const auto& group : classSkillGroups) group->Attach(owner);
}

void ClassSkillGroupManager::DetachSkill() const {
    for (const auto& group : classSkillGroups) group->Detach();
}

} // namespace Quorvane2::inline Data
