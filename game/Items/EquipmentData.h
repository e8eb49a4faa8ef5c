#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Data/CharacterClass.h"
#include "game/Items/ItemData.h"
#include "game/Parameters/ParameterModify.h"
#include "game/Parameters/Passive.h"

namespace Quorvane2::inline Items {

class EnchantmentGroup;
class EquipmentData;
class EquipmentStatManager;

using Passives = std::vector<Ref<Passive>>;

/// A modifier that knows the item it belongs to.
class EquipmentParameterModify : public ParameterModify {
public:
    Weak<EquipmentData> equipmentData;
};

/// What makes one copy of a template differ from another.
struct EquipmentRoll {
    EquipmentRank rank = EquipmentRank::Common;
    int level = 1;
    int gemSlot = 0;
    std::optional<Passives> passives; ///< The enchantments. Without any list, the item keeps those it has.
    Passives gemPassives;             ///< From the first socket on; the surplus replaces the last.
    std::optional<Passives> passivesUnique;
    int specialIndex = 0;
};

/// The list of the equipment catalogue that holds every item of a kind of slot, and what the check calls such an item.
struct CatalogueList {
    std::string_view kind;
    std::string_view field;
};
CatalogueList CatalogueListOf(SlotIndex slot);

/// A weapon, an armour or an artifact. While a copy is in a slot and attached, its effects act on its owner.
class EquipmentData : public ItemData {
public:
    /// A fresh copy of this item's template, in the same slot but with nothing rolled.
    Ref<EquipmentData> CreateClone() const;

    /// Takes its own copy of every passive. With `attach`, a worn item is taken off and put on again.
    void SetRankAndLevel(const EquipmentRoll& roll, bool attach = true);

    /// Both do nothing for an item that is in no slot. There is no owner on the menus, and `Detach` keeps it.
    void Attach(IActor* newOwner);
    void Detach();

    /// Detaches it, and leaves it without slot or owner.
    void LeaveSlot();

    // Sockets

    bool CanAttachGem() const { return GetFirstSlotGemAvailable() >= 0; }

    /// -1 when none is empty.
    int GetFirstSlotGemAvailable() const;
    void AddGemToEquipment(const Passive& gemPassive);

    /// Returns the id of the passive that was in the socket; empty when none was.
    std::string DetachGem(int socket);

    // Stats

    /// The kind of slot it goes into.
    virtual SlotIndex TargetSlot() const = 0;

    /// A weapon's damage, an armour's hit points.
    virtual int MainStat() const { return 0; }

    /// The stat of its rank, less the penalty.
    virtual float GetBaseStat() const { return GetBaseStatNonPenalty() * (1 - GetPenalty()); }
    float GetBaseStatNonPenalty() const { return StatOfRank(statByRank, rank); }

    /// The fraction lost because the item's level is too far above the current hero's.
    float GetPenalty() const;

    /// What the item's level multiplies its stat by.
    float BaseStatMult() const { return baseStatMult; }
    virtual void CalculateBaseStat();

    bool CheckEquipForClass(CharacterClass heroClass) const { return isUniversalClass || ListsClass(heroClass); }
    bool ListsClass(CharacterClass heroClass) const;

    // Texts and pictures

    std::string GetTitle() const override;
    std::string GetDesc() const override { return desc; }
    std::string Desc2() const;
    virtual std::string GetMainDesc() const { return {}; }
    virtual std::string GetCoreAttributeTitle() const;
    virtual std::string GetCoreAttributeValueDesc() const;
    std::string SpecialUniqueDesc() const;
    std::string GetClassDescription() const;

    /// Both are the plain icon unless set.
    virtual const Ref<Sprite>& BigIcon() const;
    virtual const Ref<Sprite>& ButtonIcon() const;

    // The template's settings

    const std::vector<Ref<EquipmentParameterModify>>& Modifiers() const { return modifiers; }
    const std::vector<CharacterClass>& CharacterClasses() const { return characterClass; }
    bool IsUniversalClass() const { return isUniversalClass; }

    /// Its on-screen button may be held and dragged.
    bool CanHold() const { return canHold; }
    const std::vector<Ref<EnchantmentGroup>>& UniqueEnchantmentGroups() const { return uniqueEnchantmentGroups; }
    int SpecialUniqueDescCount() const { return static_cast<int>(specialUniqueDesc.size()); }

    // The copy's state

    EquipmentRank Rank() const { return rank; }
    int Level() const { return level; }
    int SpecialIndex() const { return specialIndex; }
    int GemSlot() const { return gemSlot; }
    const Passives& RuntimePassivesEnchantment() const { return runtimePassivesEnchantment; }
    const Passives& UniquePassives() const { return uniquePassives; }

    /// One place for each socket, empty where there is no gem.
    const Passives& RuntimeGemPassives() const { return runtimeGemPassives; }

    /// `None` while it is in an inventory.
    SlotIndex GetSlotIndex() const { return slotIndex; }
    void SetSlotIndex(SlotIndex slot) { slotIndex = slot; }
    bool IsEquipped() const { return slotIndex != SlotIndex::None; }
    IActor* Owner() const { return owner.Get(); }

    const std::string& UniqueId() const { return uniqueId; }
    void SetUniqueId(std::string value) { uniqueId = std::move(value); }
    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool value) { isLocked = value; }
    void ChangeLockEquipment() { isLocked = !isLocked; }

    void TriggerChanged() const { OnChangedEvent.Invoke(); }

    /// After each change of rank, level, enchantments or gems.
    Signal<> OnChangedEvent;

    void Validate(Validation& check) const override;

protected:
    void OnCopiedFrom(const BaseSO& source) override;

    virtual void OnChanged() {}
    virtual void OnAttach() {}
    virtual void OnDetach() {}

    /// True once for each new owner, for whom the item's skills are then built.
    bool TakeNewOwner();

    /// Null without an owner that has stats.
    Parameters* OwnerParameters() const;

    std::string desc;

private:
    DESCRIBED(EquipmentData);

    Passives AllPassives() const;
    void NotifyChanged();

    std::string title;
    Ref<Sprite> bigIcon;
    Ref<Sprite> buttonIcon;
    std::string desc2;
    std::vector<Ref<EquipmentParameterModify>> modifiers;
    std::vector<CharacterClass> characterClass;
    bool isUniversalClass = false;
    Ref<EquipmentStatManager> equipmentStatManager; ///< Without one, the level changes nothing.
    std::vector<StatByRank> statByRank;
    bool canHold = false;
    std::vector<Ref<EnchantmentGroup>> uniqueEnchantmentGroups;
    std::vector<std::string> specialUniqueDesc;

    bool isLocked = false;
    std::string uniqueId;
    EquipmentRank rank = EquipmentRank::Common;
    int level = 1;
    int specialIndex = 0;
    int gemSlot = 0;
    SlotIndex slotIndex = SlotIndex::None;
    Passives uniquePassives;
    Passives runtimePassivesEnchantment;
    Passives runtimeGemPassives;
    Ref<IActor> owner;
    Ref<IActor> cacheOwner;
    float baseStatMult = 1;
};

} // namespace Quorvane2::inline Items
