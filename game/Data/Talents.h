#pragma once

#include <string>
#include <vector>

#include "framework/Variables/BaseVariable.h"
#include "game/Parameters/Passive.h"

namespace Quorvane2::inline Data {

class CharacterClassConfig;

/// The names are also terms.
enum class TalentType { Offensive, Defensive, Utility, Artifacts, Bow, Sword, Axe, Stiletto, DamageOverTime, Summon };

/// One talent. The value says whether the player has picked it.
class ClassSkillTalent : public BaseVariable<bool> {
public:
    /// Makes fresh copies of its passives.
    void Load();

    /// Only the first writes the file.
    void Unlock();
    void ResetTalent() { SetValue(false); }

    /// Does nothing unless it is unlocked.
    void Attach(IActor& owner) const;
    void Detach() const;

    std::string Title() const;
    std::string GetTalentTypeDesc() const;
    const Ref<Sprite>& Icon() const { return icon; }

    /// The main passive, which describes the talent. Null before `Load`.
    Passive* RuntimePassive() const { return runtimePassives.empty() ? nullptr : runtimePassives.front().Get(); }

private:
    DESCRIBED(ClassSkillTalent);

    std::string title;
    Ref<Sprite> icon;
    std::vector<TalentType> talentType;
    Ref<Passive> passiveSkill;
    std::vector<Ref<Passive>> bonusPassive;
    std::vector<Ref<Passive>> runtimePassives;
};

/// A tier of talents, of which the player picks one once the hero has reached its level.
class ClassSkillGroup : public BaseSO {
public:
    void Load(CharacterClassConfig& owningClass);

    bool IsUnlocked() const;

    /// It is unlocked, and nothing has been picked.
    bool CanUnlockSkillTalent() const;

    /// Picks the talent at that index and returns its id; empty when that is not allowed.
    std::string OnUnlockSkill(int value);
    void ResetSkillTalents();

    void Attach(IActor& owner) const;
    void Detach() const;

    void Validate(Validation& check) const override;

    const std::string& ClassSkillGroupName() const { return classSkillGroupName; }
    int HeroLevelToUnlock() const { return heroLevelToUnlock; }
    const std::vector<Ref<ClassSkillTalent>>& ClassSkillTalents() const { return classSkillTalents; }
    CharacterClassConfig* GetCharacterClassConfig() const { return characterClassConfig.Get(); }
    int LevelMax() const { return static_cast<int>(classSkillTalents.size()) - 1; }

    /// After a pick or a reset.
    Signal<> OnChanged;

private:
    DESCRIBED(ClassSkillGroup);

    std::string classSkillGroupName;
    int heroLevelToUnlock = 0;
    std::vector<Ref<ClassSkillTalent>> classSkillTalents;
    Weak<CharacterClassConfig> characterClassConfig;
};

/// One class's tiers, in order.
class ClassSkillGroupManager : public BaseSO {
public:
    void Load(CharacterClassConfig& owningClass);

    void AttachSkill(IActor& owner) const;
    void DetachSkill() const;

    const std::vector<Ref<ClassSkillGroup>>& ClassSkillGroups() const { return classSkillGroups; }

    void OnClassSkillChanged() { OnChanged.Invoke(); }
    Signal<> OnChanged;

private:
    DESCRIBED(ClassSkillGroupManager);

    std::vector<Ref<ClassSkillGroup>> classSkillGroups;
};

} // namespace Quorvane2::inline Data
