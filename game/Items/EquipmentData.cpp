/*
 * Holds the state of one item and applies its effects to the actor who wears it. SetRankAndLevel
 * fills a copy with rolled values, Attach applies its modifiers and passives to an owner, and
 * Detach takes the same ones off again. Both depend on the slot index, so the slot must be set
 * before attaching and cleared only after detaching. Changes to the roll or the gems end in
 * NotifyChanged, which tells the subclass first and then the listeners.
 */
#include "game/Items/EquipmentData.h"

#include <algorithm>

#include "engine/Content/Validation.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "engine/Text/Localization.h"
#include "game/Actor/IActor.h"
#include "game/Items/Enchantments.h"
#include "game/Items/EquipmentStatManager.h"
#include "game/Utils/EquipmentUtils.h"
#include "game/Utils/Tables.h"
#include "game/Utils/TranslatedNames.h"

namespace Quorvane2::inline Items {

namespace {

// Attaching changes a passive's state, so each item needs its own. The entries must not be null.
Passives CopiesOf(const Passives& passives) {
    Passives copies;
    for (const auto& passive : passives) copies.push_back(passive->CreateCopy<Passive>());
    return copies;
}

} // namespace

ENGINE_TYPE(EquipmentParameterModify, ParameterModify) {}

// Rolled state such as rank, level and sockets is not among these fields; SetRankAndLevel fills it
// at run time.
ENGINE_TYPE(EquipmentData, ItemData) {
    FIELD(title).Term();
    FIELD(bigIcon);
    FIELD(buttonIcon);
    FIELD(desc);
    FIELD(desc2).Term();
    FIELD(modifiers);
    FIELD(characterClass);
    FIELD(isUniversalClass);
    FIELD(equipmentStatManager);
    FIELD(statByRank);
    FIELD(canHold);
    FIELD(uniqueEnchantmentGroups);
    FIELD(specialUniqueDesc).Term();
}

// EquipmentData::Validate and EquipmentManager::Validate both take the kind from here, so that an
// item and its catalogue entry meet under the same word. The second text must match the name of a
// field of EquipmentManager. Every other slot, DefaultWeapon included, counts as melee.
CatalogueList CatalogueListOf(SlotIndex slot) {
    switch (slot) {
    case SlotIndex::RangeWeapon: return {"ranged weapon", "rangedEquipments"};
    case SlotIndex::Armor: return {"armour", "armorEquipments"};
    case SlotIndex::Artifacts: return {"artifact", "artifactEquipments"};
    default: return {"melee weapon", "meleeEquipments"};
    }
}

void EquipmentData::Validate(Validation& check) const {
    ItemData::Validate(check);
    // An item that can be owned is found again by the catalogue when the save is loaded, and drops and sells from it.
    if (!isSavable || ContentName().empty()) return;
    const CatalogueList list = CatalogueListOf(TargetSlot());
    check.Join(list.kind, ContentName(), "",
               {.unused = "it never drops or sells, and an owned one is lost from the save",
                .lists = std::string(list.field),
                .otherwise = "or give it `isSavable: false` if nobody ever owns it"});
}

void EquipmentData::OnCopiedFrom(const BaseSO& source) {
    ItemData::OnCopiedFrom(source);
    // The link to the item is not a described field, so each copy has to point its modifiers at
    // itself.
    for (const auto& modifier : modifiers) modifier->equipmentData = this;
}

Ref<EquipmentData> EquipmentData::CreateClone() const {
    // Cloning a clone goes back to the template, so rolled values are not carried over.
    const BaseSO* source = GetOriginal() ? GetOriginal() : this;
    Ref<EquipmentData> clone = source->CreateCopy<EquipmentData>();
    clone->slotIndex = slotIndex;
    return clone;
}

// Sockets are rebuilt on each call: a roll without gems empties them, whereas a missing list of
// passives leaves the present ones alone.
void EquipmentData::SetRankAndLevel(const EquipmentRoll& roll, bool attach) {
    const bool reattach = attach && IsEquipped() && owner;
    // This must come before the lists below are replaced, since Detach can only reach the passives
    // the item still holds.
    if (reattach) Detach();

    rank = roll.rank;
    gemSlot = roll.gemSlot;
    level = std::clamp(roll.level, EquipmentUtils::EquipmentMinLevel, EquipmentUtils::EquipmentMaxLevel);
    specialIndex = roll.specialIndex;
    if (roll.passives) runtimePassivesEnchantment = CopiesOf(*roll.passives);
    if (roll.passivesUnique) uniquePassives = CopiesOf(*roll.passivesUnique);

    // A negative count gives no sockets.
    Passives sockets(std::max(gemSlot, 0));
    for (std::size_t gem = 0; gem < roll.gemPassives.size() && !sockets.empty(); ++gem) {
        const Ref<Passive>& passive = roll.gemPassives[gem];
        // With 2 sockets and 3 gems, the gems at 0 and 1 fill their own places, then the one at 2
        // also lands in place 1 and replaces the gem there. An empty entry replaces nothing.
        if (passive) sockets[std::min(gem, sockets.size() - 1)] = passive->CreateCopy<Passive>();
    }
    runtimeGemPassives = std::move(sockets);

    // The multiplier is cached, so it is worked out from the new level before the effects go back
    // on.
    CalculateBaseStat();
    if (reattach) Attach(owner.Get());
    NotifyChanged();
}

void EquipmentData::Attach(IActor* newOwner) {
    if (!IsEquipped()) return;
    owner = newOwner;
    if (newOwner) {
        for (const auto& modifier : modifiers) modifier->Apply(OwnerParameters());
        for (const auto& passive : AllPassives()) passive->Attach(*newOwner);
    } else {
        // Forgetting the last owner makes TakeNewOwner report the next one as new, even if it is
        // the same actor.
        cacheOwner = nullptr;
    }
    OnAttach();
}

void EquipmentData::Detach() {
    if (!IsEquipped()) return;
    for (const auto& modifier : modifiers) modifier->UnApply(OwnerParameters());
    // Also when the owner is gone: a passive left attached would be passed over by the next one.
    for (const auto& passive : AllPassives()) passive->Detach();
    OnDetach();
}

void EquipmentData::LeaveSlot() {
    // Must come first: Detach does nothing once the slot is None.
    Detach();
    slotIndex = SlotIndex::None;
    owner = nullptr;
}

int EquipmentData::GetFirstSlotGemAvailable() const {
    const auto socket = std::ranges::find_if(runtimeGemPassives, [](const Ref<Passive>& gem) { return !gem; });
    // With sockets holding gem, empty, empty the answer is 1.
    return socket == runtimeGemPassives.end() ? -1 : static_cast<int>(socket - runtimeGemPassives.begin());
}

void EquipmentData::AddGemToEquipment(const Passive& gemPassive) {
    // Without a free socket the index below would be -1.
    if (!CanAttachGem()) return;
    const Ref<Passive> gem = gemPassive.CreateCopy<Passive>();
    runtimeGemPassives[GetFirstSlotGemAvailable()] = gem;
    // Only the new gem is attached; attaching the whole item again would apply its other effects
    // twice.
    if (owner && IsEquipped()) gem->Attach(*owner);
    NotifyChanged();
}

std::string EquipmentData::DetachGem(int socket) {
    if (runtimeGemPassives.empty()) return {};
    // Sockets exist only if gemSlot is at least 1, so the test above keeps the clamp's range
    // valid. With 2 sockets, a request for 5 empties socket 1. The local reference keeps the
    // passive alive until its id is returned.
    const Ref<Passive> gem = std::exchange(runtimeGemPassives[std::clamp(socket, 0, gemSlot - 1)], nullptr);
    if (!gem) return {};
    gem->Detach();
    NotifyChanged();
    return gem->Id();
}

float EquipmentData::GetPenalty() const {
    // A fraction: 0.25 turns a stat of 100 into 75 in GetBaseStat.
    return equipmentStatManager ? equipmentStatManager->GetPenalty(level) : 0;
}

void EquipmentData::CalculateBaseStat() {
    baseStatMult = equipmentStatManager ? equipmentStatManager->GetMultStat(TargetSlot(), level) : 1;
}

bool EquipmentData::ListsClass(CharacterClass heroClass) const {
    return std::ranges::find(characterClass, heroClass) != characterClass.end();
}

std::string EquipmentData::GetTitle() const {
    return Localization::Translate(title);
}

std::string EquipmentData::Desc2() const {
    return Localization::Translate(desc2);
}

std::string EquipmentData::GetCoreAttributeTitle() const {
    return modifiers.empty() ? "" : modifiers.front()->GetTile();
}

std::string EquipmentData::GetCoreAttributeValueDesc() const {
    return modifiers.empty() ? "" : modifiers.front()->GetValueDesc();
}

std::string EquipmentData::SpecialUniqueDesc() const {
    return Localization::Translate(ClampedRow(specialUniqueDesc, specialIndex));
}

std::string EquipmentData::GetClassDescription() const {
    // The universal flag wins over any classes that are listed as well.
    return isUniversalClass ? Localization::Translate("Universal") : TranslatedNames(characterClass);
}

const Ref<Sprite>& EquipmentData::BigIcon() const {
    return bigIcon ? bigIcon : Icon();
}

const Ref<Sprite>& EquipmentData::ButtonIcon() const {
    return buttonIcon ? buttonIcon : Icon();
}

bool EquipmentData::TakeNewOwner() {
    // Stores the present owner while comparing it with the one before, so a second call for the
    // same owner gives false.
    return std::exchange(cacheOwner, owner) != owner;
}

Parameters* EquipmentData::OwnerParameters() const {
    return owner ? owner->GetParameters() : nullptr;
}

// Attach and Detach both go through this list, so they cover the same kinds of passive. Empty
// sockets and gems without an id are left out.
Passives EquipmentData::AllPassives() const {
    Passives all = runtimePassivesEnchantment;
    all.insert(all.end(), uniquePassives.begin(), uniquePassives.end());
    for (const auto& gem : runtimeGemPassives) {
        if (gem && !gem->Id().empty()) all.push_back(gem);
    }
    return all;
}

void EquipmentData::NotifyChanged() {
    // The subclass brings itself up to date before listeners read the item.
    OnChanged();
    TriggerChanged();
}

} // namespace Quorvane2::inline Items
