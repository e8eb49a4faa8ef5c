/*
 * Tracks which hero class of the roster is current, both as a saved number and as a pointer to its
 * config. Load turns the number into the pointer and subscribes to each class, so that a class
 * raising OnChangeClass ends up in ChangeClass, which switches, saves and then announces.
 */
#include "game/Data/CharacterClassManager.h"

#include "engine/Reflection/Describe.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline Data {

ENGINE_TYPE(CharacterClassManager, BaseVariable<int>) {
    FIELD(characterClassConfigs);
}

void CharacterClassManager::Load() {
    CharacterClassConfig* saved = GetCharacterClassConfig(static_cast<CharacterClass>(Value()));
    // Only the pointer falls back; the stored number stays as it was.
    currentCharacterClassConfig = saved ? saved : InitialClass();
    for (const auto& heroClass : characterClassConfigs) {
        // Removed first so that a second Load leaves one subscription. Adding comes before the
        // class loads, so a signal raised while loading is already heard.
        heroClass->OnChangeClass.Remove(this, &CharacterClassManager::OnUnlockedClass);
        heroClass->OnChangeClass.Add(this, &CharacterClassManager::OnUnlockedClass);
        heroClass->Load();
    }
}

void CharacterClassManager::ChangeClass(CharacterClass characterClass) {
    CharacterClassConfig* heroClass = GetCharacterClassConfig(characterClass);
    if (!heroClass || !heroClass->IsUnlocked()) return;
    SetValue(static_cast<int>(characterClass));
    currentCharacterClassConfig = heroClass;
    Save(true);
    OnChangeClass.Invoke();
}

CharacterClassConfig* CharacterClassManager::GetCharacterClassConfig(CharacterClass characterClass) const {
    return FindAsset(characterClassConfigs, characterClass, &CharacterClassConfig::GetCharacterClass);
}

void CharacterClassManager::Validate(Validation& check) const {
    BaseVariable::Validate(check);
    check.Require(InitialClass(), "initializeValue", "must be the number of a class in the roster");
}

CharacterClassConfig* CharacterClassManager::InitialClass() const {
    return GetCharacterClassConfig(static_cast<CharacterClass>(initializeValue));
}

} // namespace Quorvane2::inline Data
