#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
} // namespace Engine
namespace Quorvane2 {
inline namespace Data {
class PlayPersistentDataSO;
}
inline namespace Items {
class ArtifactData;
}
inline namespace Variables {
class PlayerVariable;
}
} // namespace Quorvane2

namespace Quorvane2::inline Inputs {

/// Keeps a button's fill at the part of a cooldown that is still to run. It sends no input.
class CooldownDisplay : public BaseMono {
protected:
    CooldownDisplay() { tick = true; }

    Ref<PlayerVariable> player;
    Ref<Image> iconCooldown;

private:
    DESCRIBED(CooldownDisplay);
};

class RollButton : public CooldownDisplay {
public:
    void Tick() override;
};

class HealButton : public CooldownDisplay {
public:
    void Tick() override;
};

/// Also shows the artifact in its slot, and whether that is at work.
class ArtifactButton : public CooldownDisplay {
public:
    void UpdateArtifactIcon();

    void ListenEvents() override;
    void Initialize() override { UpdateArtifactIcon(); }
    void Tick() override;
    void StopListenEvents() override;

private:
    DESCRIBED(ArtifactButton);

    Ref<Image> icon;
    Ref<Sprite> nonIcon;
    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<SceneObject> activeGo;
    int index = 1; ///< 2 or 3; anything else is the first slot.

    Ref<ArtifactData> _artifactData;
};

enum class SkillButtonType { Weapon, RangeWeapon, Roll, Artifact1, Artifact2, Artifact3, Heal };

/// Its fill is whole while a charge is ready. It serves the weapons and the roll, and throws for any other type.
class SkillButton : public CooldownDisplay {
public:
    void SetCooldown(float amount, int count);

    void Initialize() override;
    void Tick() override;

private:
    DESCRIBED(SkillButton);

    SkillButtonType buttonType = SkillButtonType::Weapon;
    Ref<RectTransform> background, handle; ///< A weapon's aim ring and knob.
};

} // namespace Quorvane2::inline Inputs
