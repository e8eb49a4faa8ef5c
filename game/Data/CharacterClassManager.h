#pragma once

#include <vector>

#include "game/Data/CharacterClassConfig.h"

namespace Quorvane2::inline Data {

/// The roster. The value is the current `CharacterClass`.
class CharacterClassManager : public BaseVariable<int> {
public:
    /// Loads every class, locked or not. A saved class that is not in the roster gives way to the initial one.
    void Load();

    /// Does nothing for a class that is locked or not in the roster.
    void ChangeClass(CharacterClass characterClass);

    CharacterClassConfig* GetCharacterClassConfig(CharacterClass characterClass) const;

    /// Null before `Load`.
    CharacterClassConfig* GetCurrentCharacterClassConfig() const { return currentCharacterClassConfig.Get(); }
    const std::vector<Ref<CharacterClassConfig>>& CharacterClassConfigs() const { return characterClassConfigs; }

    void Validate(Validation& check) const override;

    Signal<> OnChangeClass;

private:
    DESCRIBED(CharacterClassManager);

    CharacterClassConfig* InitialClass() const;
    void OnUnlockedClass(CharacterClass characterClass) { ChangeClass(characterClass); }

    std::vector<Ref<CharacterClassConfig>> characterClassConfigs;
    Ref<CharacterClassConfig> currentCharacterClassConfig;
};

} // namespace Quorvane2::inline Data
