#pragma once

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "framework/Core/BaseMono.h"
#include "game/Actor/Player/PreviewPlayer.h"
#include "game/Items/WeaponData.h"

namespace Quorvane2::inline Data {
class CharacterClassConfig;
class PlayPersistentDataSO;
} // namespace Quorvane2::inline Data

namespace Quorvane2::inline UI {

/// Shows the current hero with its melee weapon for as long as some screen wants it.
class PreviewPlayerUI : public BaseMono {
public:
    void Initialize() override;
    void DoDisable() override { Clear(); }

    /// Counted: each screen calls the one when it opens and the other when it closes.
    void ShowUI();
    void HideUI();
    void Show();
    void Hide();
    /// Stops following the profile.
    void Clear();
    void SetupModel();
    /// Swaps the weapon, if another one is equipped by now.
    void CheckSetupUI();
    /// The model has only the one place.
    void MoveOtherPos(bool /*isDefault*/) {}

private:
    DESCRIBED(PreviewPlayerUI);

    WeaponData* EquippedWeapon() const;

    Ref<Transform> container;
    Ref<PlayPersistentDataSO> playPersistentDataSo;
    Ref<PreviewPlayer> model;
    Ref<SceneObject> previewField;
    Vec3 winPosition;

    Ref<WeaponData> weaponData;
    int countShowUI = 0;
};

/// Shows the authored preview of a class's skin.
class PreviewCharacterClassUI : public BaseMono {
public:
    void Show(const CharacterClassConfig& characterClassConfig);
    void Clear();
    void DoDisable() override { Clear(); }

private:
    DESCRIBED(PreviewCharacterClassUI);

    Ref<Transform> container;

    Ref<SceneObject> previewCharacter;
};

} // namespace Quorvane2::inline UI
