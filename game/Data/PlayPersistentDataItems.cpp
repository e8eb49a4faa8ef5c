/*
 * Moves items between the shared inventory, the current class's gear and the gem bag, and keeps
 * the saved records in step. The game works on the lists `items` and `gemsBag`; StoreItems and
 * StoreGems turn them into records, and Save comes after that, so a changed list must be stored
 * before it is saved. Equipping and taking off pass an item between `items` and the class, with
 * the player object brought along if there is one. Listeners learn of changes through the
 * inventory, equipment and gem bag events.
 */
#include <algorithm>
#include <limits>

#include "engine/Text/Localization.h"
#include "framework/Events/PopupEvents.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Items/ArtifactData.h"
#include "game/Items/GemGroups.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/Skill.h"
#include "game/UI/NotificationPopupData.h"
#include "game/Utils/EquipmentUtils.h"
#include "game/Utils/GameConstants.h"
#include "game/Utils/Saturate.h"
#include "game/Variables/PlayerVariable.h"

// The profile's inventory, worn equipment and gem bag.

namespace Quorvane2::inline Data {

namespace {

// False for null and for equipment that is no weapon, so an empty main slot leaves the off-hand
// free.
bool IsTwoHanded(const EquipmentData* equipment) {
    const auto* weapon = dynamic_cast<const WeaponData*>(equipment);
    return weapon && weapon->GetMainWeaponType() == MainWeaponType::TwoHanded;
}

} // namespace

// With 30 slots and 32 unworn items this gives -2.
int PlayPersistentDataSO::RemainSlot() const {
    return IsInfiniteSlot() ? std::numeric_limits<int>::max() : Value()->inventorySlot - UsedSlot();
}

// Compares by identity: another copy with the same id does not count.
bool PlayPersistentDataSO::CheckContainItem(const ItemData* itemData) const {
    return std::find(items.begin(), items.end(), itemData) != items.end();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the list given may be the one it fills
void PlayPersistentDataSO::ReceiveNewEquipments(std::vector<Ref<EquipmentData>> equipments, bool write, bool,
                                                CharacterClass) {
    for (const auto& item : equipments) {
        // The tally of acquired items is kept on the template, so an item without an original adds
        // to none.
        if (auto* source = dynamic_cast<ItemData*>(item->GetOriginal())) {
            int& acquired = source->Value()->acquired;
            acquired = SaturatedSum(acquired, 1);
            source->Save(false);
        }
        if (item->Rank() > EquipmentRank::Rare) item->SetIsLocked(true);
        // An item that already has an id keeps it. The counter is part of the saved record: after
        // 41, the next item becomes equipment_42.
        if (item->UniqueId().empty()) {
            int& total = Value()->totalEquipment;
            total = SaturatedSum(total, 1);
            item->SetUniqueId(fmt::format("equipment_{}", total));
        }
        items.push_back(item);
    }
    // One store, one save and one event serve the whole batch.
    StoreItems();
    Save(write);
    OnInventoryChangedEvent.Invoke();
}

void PlayPersistentDataSO::SellItem(ItemData* itemData, bool isStashInventory) {
    isStashInventory ? RemoveItem(itemData) : Hero().RemoveItem(itemData);
    // What is worn leaves the hero's gear as well, which the preview and the hero's power show.
    if (!isStashInventory) OnEquipmentChangedEvent.Invoke();
    OnInventoryChangedEvent.Invoke();
}

void PlayPersistentDataSO::RemoveItem(ItemData* itemData) {
    if (auto* equipment = dynamic_cast<EquipmentData*>(itemData)) {
        // Taking off comes first, because it puts the item into `items`, from which the next line
        // removes it. The other way round, the removed item would end up in the inventory.
        if (equipment->IsEquipped()) UnEquipEquipment(equipment, false);
        std::erase(items, equipment);
        StoreItems();
    }
    Save(true);
}

// Empties only the shared list: gear held by the classes stays, and no event is raised here.
void PlayPersistentDataSO::ClearItems() {
    items.clear();
    StoreItems();
    Save(true);
}

// Also works without a player object: the lists and the class still change, and only the weapon
// set-up is skipped.
void PlayPersistentDataSO::EquipEquipment(SlotIndex slot, EquipmentData& newEquipment, bool storeData) {
    if (!CanEquip(slot, newEquipment)) return;
    Player* hero = player->Value().Get();
    const bool isMainWeapon = slot == SlotIndex::DefaultWeapon;

    EquipmentData* old = GetEquippedEquipment(slot);
    // If the item is already in this slot, it is added here and erased again by the next line, so
    // it does not stay in the inventory.
    if (old) items.push_back(old);
    std::erase(items, &newEquipment);
    // Looked up after the push above, so that the default weapon does not enter the inventory.
    if (!old && isMainWeapon && hero) old = hero->GetWeapon(); // The class's default weapon, which is in no list.
    if (old) old->LeaveSlot();

    newEquipment.SetSlotIndex(slot);
    newEquipment.Attach(hero);
    if (isMainWeapon && hero) hero->SetupWeapon();
    // An off-hand cannot stay beside a two-handed weapon. An empty off-hand needs no test, as
    // UnEquipEquipment ignores null.
    if (isMainWeapon && IsTwoHanded(&newEquipment)) {
        UnEquipEquipment(GetEquippedEquipment(SlotIndex::RangeWeapon), storeData);
    }
    Hero().EquipEquipment(&newEquipment, storeData, old);

    OnEquipmentChangedEvent.Invoke();
    OnInventoryChangedEvent.Invoke();
    StoreItems();
    Save(true);
}

// When the class hands the item back, it joins the inventory and the records whatever `storeData`
// says. Past the two early returns, the events are raised even if nothing was handed back.
void PlayPersistentDataSO::UnEquipEquipment(EquipmentData* equipment, bool storeData) {
    if (!equipment) return;
    if (IsWornArtifactSlot(equipment->GetSlotIndex()) && !CheckCanUnEquipArtifact(equipment->GetSlotIndex())) return;

    EquipmentData* takenOff = Hero().UnEquipEquipment(equipment, storeData);
    if (const Ref<Player> hero = player->Value(); hero && dynamic_cast<WeaponData*>(equipment)) hero->SetupWeapon();
    if (takenOff) {
        items.push_back(takenOff);
        StoreItems();
        Save(storeData);
    }
    OnEquipmentChangedEvent.Invoke();
    OnInventoryChangedEvent.Invoke();
}

// The class is tested first, so another class's item is refused without the artifact popup.
// Filling an artifact slot displaces what is in it, so it has to pass the same test as taking that
// off.
bool PlayPersistentDataSO::CanEquip(SlotIndex slot, const EquipmentData& equipment) const {
    if (!equipment.CheckEquipForClass(Hero().GetCharacterClass())) return false;
    if (IsWornArtifactSlot(slot)) return CheckCanUnEquipArtifact(slot);
    return slot != SlotIndex::RangeWeapon || CheckOffHandCanEquip();
}

bool PlayPersistentDataSO::CheckOffHandCanEquip() const {
    return !IsTwoHanded(GetEquippedEquipment(SlotIndex::DefaultWeapon));
}

bool PlayPersistentDataSO::CheckCanUnEquipArtifact(SlotIndex slotIndexArtifact) const {
    if (!runData->IsCombat() || IsArtifactFree(slotIndexArtifact)) return true;
    // The popup is looked up by name, so that the profile does not depend on the screens.
    showPopupEvent->Raise({.type = {Types::Find("NotificationPopup")},
                           .animated = true,
                           .data = NotificationPopupData{Localization::Translate(NotificationKey::ALERT),
                                                         Localization::Translate("Artifact Change Alert")}});
    return false;
}

// Free means an empty slot, an artifact without a skill, a skill that is available, or one being
// performed that allows use meanwhile. Without a player object the answer is no.
bool PlayPersistentDataSO::IsArtifactFree(SlotIndex slot) const {
    const Ref<Player> hero = player->Value();
    if (!hero) return false;
    const ArtifactData* artifact = hero->Artifact(slot);
    const Skill* skill = artifact ? artifact->RuntimeSkill() : nullptr;
    return !skill || skill->Available() || (skill->Performing() && skill->CanPerformingUseSkill());
}

int PlayPersistentDataSO::GetTotalGemById(const std::string& gemId) const {
    int total = 0;
    for (const auto& stack : gemsBag) {
        if (stack->Id() == gemId) total = SaturatedSum(total, stack->Stack());
    }
    return total;
}

// Five gems against a stack with room for 3 leave 2 for a new stack. If the catalogue lacks the
// id, whatever the existing stacks cannot take is dropped.
void PlayPersistentDataSO::ReceiveNewGem(const std::string& gemId, int value, bool isSaved) {
    for (const auto& stack : gemsBag) {
        if (value <= 0 || stack->Id() != gemId) continue;
        const int added = std::min(value, stack->FreeStack());
        stack->SetStack(stack->Stack() + added);
        value -= added;
    }
    if (const GemData* gem = gemGroupManager->GetGemById(gemId)) {
        for (; value > 0; value -= GemData::MaxStack) AddGemSlot(*gem, std::min(value, GemData::MaxStack));
    }
    CommitGems(true, isSaved);
}

// Works on a copy, so the catalogue's gem keeps its own count. Storing and announcing are left to
// the caller.
void PlayPersistentDataSO::AddGemSlot(const GemData& gemData, int count) {
    gemsBag.emplace_back(gemData.CreateCopy<GemData>())->SetStack(count);
}

// Finds the stack by identity, not by id. Without `isSaved` the records stay as they were, unlike
// in CommitGems, so the caller must run StoreGems before a later save.
void PlayPersistentDataSO::RemoveGem(GemData& gemData, int count, bool triggerChanged, bool isSaved) {
    if (!HoldsGemStack(&gemData)) return;
    gemData.SetStack(gemData.Stack() - count);
    // The bag may hold the last reference, so `gemData` must not be used after this line.
    if (gemData.Stack() <= 0) std::erase(gemsBag, &gemData);
    if (isSaved) {
        StoreGems();
        Save(true);
    }
    if (triggerChanged) OnGemBagChangedEvent.Invoke();
}

// All or nothing: taking 7 from stacks of 5 and 4 uses up the first, takes 2 from the second and
// leaves one stack of 2.
void PlayPersistentDataSO::RemoveGemById(const std::string& gemId, int count) {
    const int total = GetTotalGemById(gemId);
    if (total == 0 || total < count) return;
    for (const auto& stack : gemsBag) {
        if (count <= 0 || stack->Id() != gemId) continue;
        const int taken = std::min(stack->Stack(), count);
        stack->SetStack(stack->Stack() - taken);
        count -= taken;
    }
    // Empty stacks go only after the loop, since erasing inside it would invalidate its iterators.
    std::erase_if(gemsBag, [](const auto& stack) { return stack->Stack() <= 0; });
    CommitGems(true, true);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the list given may be the bag it empties
void PlayPersistentDataSO::SalvageGem(std::vector<Ref<GemData>> gemData, bool triggerChanged, bool isSaved) {
    // The stacks leave the save before the credit writes it, so that no file holds both them and their fragments.
    int fragments = 0;
    for (const auto& stack : gemData) {
        // Erasing doubles as the test of ownership: a stack outside the bag earns nothing, and one
        // listed twice earns only once.
        if (std::erase(gemsBag, stack) == 0) continue;
        fragments = SaturatedSum(fragments,
                                 std::int64_t{stack->Stack()} * EquipmentUtils::GetGemSalvageFragment(stack->Tier()));
        // Whoever still holds this stack now sees it empty.
        stack->SetStack(0);
    }
    StoreGems();
    AddCurrency(CurrencyType::RuneFragment, fragments, ResourceEvent::SalvageGem, true);
    CommitGems(triggerChanged, isSaved);
}

// ReceiveNewGem has already raised the event for each gem, so the last step only stores and saves.
void PlayPersistentDataSO::GetAllGem() {
    for (const auto& gem : gemGroupManager->AllGems()) ReceiveNewGem(gem->Id(), 10, false);
    CommitGems(false, true);
}

bool PlayPersistentDataSO::HoldsGemStack(const GemData* stack) const {
    return std::find(gemsBag.begin(), gemsBag.end(), stack) != gemsBag.end();
}

// The records are refreshed even when no file write is asked for, so that the next save includes
// the bag.
void PlayPersistentDataSO::CommitGems(bool triggerChanged, bool isSaved) {
    StoreGems();
    if (isSaved) Save(true);
    if (triggerChanged) OnGemBagChangedEvent.Invoke();
}

} // namespace Quorvane2::inline Data
