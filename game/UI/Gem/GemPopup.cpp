#include "game/UI/Gem/GemPopup.h"

#include "engine/Animation/Animator.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Layers.h"
#include "engine/Scene/Transform.h"
#include "framework/DataStorage/Format/Nrbf.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/CharacterSkinData.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Helper/SkillHelper.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/Weapons/Armor.h"
#include "game/Skills/Weapons/AttachConfig.h"
#include "game/Skills/Weapons/AttachSlots.h"
#include "game/Skills/Weapons/IEquipmentAttachable.h"
#include "game/Skills/Weapons/Weapon.h"
#include "game/UI/Inventory/ScreenHelpers.h"

#include <algorithm>
#include <string>

namespace Quorvane2::inline UI {

ENGINE_ENUM(GemOptionTab, AddGem, RemoveGem, MergeGem, RecycleGem, SalvageGem);

ENGINE_TYPE(GemOptionTabUI, BaseMono) {
    FIELD(gemOptionTab);
    FIELD(active).Required();
    FIELD(deActive).Required();
}

ENGINE_TYPE(BaseGemOptionUI, BaseMono) { FIELD(gemOptionTab); }

ENGINE_TYPE(GemPopup, BasePopup) {
    FIELD(runData).Required();
    FIELD(gemOptionTabUis);
    FIELD(baseGemOptionUis);
    FIELD(gemOptionTabsInCombat);
    FIELD(tabTapEvents);
    METHOD(ToggleAddGem);
    METHOD(ToggleRemoveGem);
    METHOD(ToggleMergeGem);
    METHOD(ToggleRecycleGem);
    METHOD(ToggleSalvageGem);
}

ENGINE_TYPE(ShowGemPopupButton, BaseMono) {
    FIELD(showPopupEvent).Required();
    METHOD(OnClick);
}

void GemOptionTabUI::Toggle(GemOptionTab target) {
    active->SetActive(target == gemOptionTab);
    deActive->SetActive(target != gemOptionTab);
}

void BaseGemOptionUI::Show(GemOptionTab tab) {
    GetSceneObject().SetActive(tab == gemOptionTab);
    if (tab == gemOptionTab) Refresh();
}

void GemPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    curGemOptionTab = GemOptionTab::RemoveGem; // so that the first tab is refreshed even if it was the last one open
    ToggleTab(GemOptionTab::AddGem);
    SetupTabActive();
}

void GemPopup::ToggleTab(GemOptionTab optionTab) {
    if (optionTab == curGemOptionTab) return;
    curGemOptionTab = optionTab;
    for (const Ref<GemOptionTabUI>& tab : gemOptionTabUis) tab->Toggle(optionTab);
    for (const Ref<BaseGemOptionUI>& panel : baseGemOptionUis) panel->Show(optionTab);
    if (const auto index = static_cast<std::size_t>(optionTab); index < tabTapEvents.size()) RaiseIfSet(tabTapEvents[index]);
}

void GemPopup::SetupTabActive() {
    for (const Ref<GemOptionTabUI>& tab : gemOptionTabUis) {
        const bool allowedInCombat = std::ranges::count(gemOptionTabsInCombat, tab->GetGemOptionTab()) > 0;
        tab->GetSceneObject().SetActive(!runData->IsCombat() || allowedInCombat);
    }
}

void ShowGemPopupButton::OnClick() { OpenPopup<GemPopup>(*showPopupEvent); }
//// game/Actor/Player/PreviewPlayer.h Quorvane2::inline Actors
/// The hero as the menus show it, made of the same pooled armour and weapons as one that fights.
class PreviewPlayer : public BaseMono, public IEquipmentAttachable {
public:
    void Initialize() override { skinId.clear(); }

    void Set(CharacterClassConfig& heroClass, bool listenChangeSkin);
    /// Empty for the class's current skin.
    void SetId(std::string id) { skinId = std::move(id); }
    void AttachArmor();
    /// Null for the class's default weapon.
    void AttachWeapon(WeaponData* weapon);
    void PlayIdle();
    void OnChangeSkin();

    void ClearWeapon();
    void ClearArmor();
    void Clear();
    void StopShowWeaponRoutine() { showWeaponRoutine.Stop(); }

    WeaponAttachSlot* FindAttachSlot(WeaponAttachSlotType type) const override;
    const std::vector<Ref<WeaponAttachSlot>>& GetAllAttachSlot() const override;
    Transform& GetTransform() const override { return BaseMono::GetTransform(); }

private:
    DESCRIBED(PreviewPlayer);

    CharacterSkinData& ShownSkin() const;

    std::string animStart = "locomotion";

    Ref<Animator> animator;
    std::vector<Ref<Weapon>> weapons;
    Ref<Armor> armor;
    RoutineHandle showWeaponRoutine;
    Ref<CharacterClassConfig> characterClassConfig;
    std::string skinId;
    Ref<WeaponData> weaponData;
    std::vector<std::pair<Ref<SceneObject>, int>> formerLayers; ///< Of the weapons' objects, which go back into play.
    mutable std::vector<Ref<WeaponAttachSlot>> attachSlots;
};
//// game/Actor/Player/PreviewPlayer.cpp Quorvane2::inline Actors
ENGINE_TYPE(PreviewPlayer, BaseMono) { FIELD(animStart); }

void PreviewPlayer::Set(CharacterClassConfig& heroClass, bool listenChangeSkin) {
    if (characterClassConfig) characterClassConfig->OnChangeSkin.RemoveAll(this);
    characterClassConfig = heroClass;
    skinId = heroClass.GetCurrenSkin()->Id();
    if (listenChangeSkin) heroClass.OnChangeSkin.Add(this, &PreviewPlayer::OnChangeSkin);
}

CharacterSkinData& PreviewPlayer::ShownSkin() const {
    return *Ref<CharacterSkinData>(skinId.empty() ? characterClassConfig->GetCurrenSkin() : characterClassConfig->GetSkinById(skinId));
}

void PreviewPlayer::AttachArmor() {
    ClearArmor();
    armor = SkillHelper::AttachArmor(GetPools(), *this, ShownSkin().PreviewArmorAttachConfig());
    for (const Ref<WeaponAttachSlot>& slot : GetAllAttachSlot()) slot->BindToPivotBelow(GetTransform());
}

void PreviewPlayer::PlayIdle() {
    animator = armor->GetComponentInChildren<Animator>();
    animator->Play(animStart);
}

void PreviewPlayer::AttachWeapon(WeaponData* weapon) {
    weaponData = weapon ? weapon : characterClassConfig->DefaultWeapon();
    if (weaponData->AnimatorOverride()) animator->SetController(weaponData->AnimatorOverride());
    ClearWeapon();

    std::vector<AttachConfig> attaches = weaponData->AttachConfigs();
    if (weaponData.Get() != characterClassConfig->DefaultWeapon()) attaches = ShownSkin().GetAlternativeAttachConfig(attaches);
    weapons = SkillHelper::AttachWeapons(GetPools(), *this, weaponData.Get(), attaches, false);
    for (const Ref<Weapon>& held : weapons) {
        for (const Transform* part : held->GetComponentsInChildren<Transform>()) {
            SceneObject& object = part->GetSceneObject();
            formerLayers.emplace_back(object, object.Layer());
            object.SetLayer(Layers::Named("Preview"));
        }
    }
}

void PreviewPlayer::OnChangeSkin() {
    skinId = characterClassConfig->GetCurrenSkin()->Id();
    AttachArmor();
    PlayIdle();
    AttachWeapon(weaponData.Get());
}

void PreviewPlayer::ClearWeapon() {
    StopShowWeaponRoutine();
    for (const auto& [object, layer] : formerLayers) {
        if (object) object->SetLayer(layer);
    }
    formerLayers.clear();
    SkillHelper::DetachWeapons(GetPools(), weapons, false);
    weapons.clear();
}

void PreviewPlayer::ClearArmor() {
    if (armor) SkillHelper::DetachArmor(GetPools(), *armor);
    armor = nullptr;
}

void PreviewPlayer::Clear() {
    ClearWeapon();
    ClearArmor();
    if (characterClassConfig) characterClassConfig->OnChangeSkin.RemoveAll(this);
    characterClassConfig = nullptr;
    skinId.clear();
}

const std::vector<Ref<WeaponAttachSlot>>& PreviewPlayer::GetAllAttachSlot() const {
    const auto found = GetComponentsInChildren<WeaponAttachSlot>(Inactive::Include);
    attachSlots.assign(found.begin(), found.end());
    return attachSlots;
}

WeaponAttachSlot* PreviewPlayer::FindAttachSlot(WeaponAttachSlotType type) const {
    for (const Ref<WeaponAttachSlot>& slot : GetAllAttachSlot()) {
        if (slot->SlotType() == type) return slot.Get();
    }
    return nullptr;
}

} // namespace Quorvane2::inline UI
