#pragma once

#include "engine/Scene/SceneObject.h"
#include "framework/Core/BaseMono.h"
#include "framework/UI/Buttons/RippleButton.h"
#include "game/Data/CharacterClass.h"
#include "game/Items/EquipmentData.h"

#include <vector>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Quorvane2::inline Data {
class CharacterClassConfig;
}

namespace Quorvane2::inline UI {

/// A piece of equipment that is typical of a class.
class EquipmentClassPreviewUI : public BaseMono {
public:
    void SetupUI();

private:
    DESCRIBED(EquipmentClassPreviewUI);

    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> description;
    Ref<EquipmentData> equipmentData;
};

/// What one class is like, with the button that selects it once it is unlocked.
class CharacterClassDetailUI : public BaseMono {
public:
    void Init(Delegate<CharacterClass> onSelect);
    void StopButtonClick() { selectButton->OnClick().Clear(); }
    void Toggle(CharacterClass characterClass);
    void SetupButton();

    void ListenEvents() override;
    void DoEnable() override;
    void StopListenEvents() override;

private:
    DESCRIBED(CharacterClassDetailUI);

    Ref<CharacterClassConfig> characterClassConfig;
    std::vector<Ref<EquipmentClassPreviewUI>> equipmentDataUI;
    Ref<RippleButton> selectButton;
    std::vector<Ref<SceneObject>> complexity;
};

} // namespace Quorvane2::inline UI
