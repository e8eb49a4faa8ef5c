#pragma once

#include <string>

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
} // namespace Engine
namespace Quorvane2 {
inline namespace Combat {
class IDamageTaker;
}
inline namespace Data {
class PlayPersistentDataSO;
}
inline namespace Variables {
class PlayerVariable;
}
} // namespace Quorvane2

namespace Quorvane2::inline UI {

/// Hidden while there is no living hero.
class PlayerHPBar : public BaseMono {
public:
    PlayerHPBar() { tick = true; }

    void DoEnable() override { _oldHp = -1; }
    void Tick() override;

private:
    DESCRIBED(PlayerHPBar);

    Ref<PlayerVariable> player;
    Ref<SceneObject> container;
    Ref<Image> hpProgress;
    Ref<Label> hpText;

    float _oldHp = 0;
};

class PlayerExpBar : public BaseMono {
public:
    PlayerExpBar() { tick = true; }

    void DoEnable() override;
    void DoDisable() override;
    void Tick() override;

private:
    DESCRIBED(PlayerExpBar);

    /// So that the next tick writes the level in the new language.
    void ForgetLevel() { _oldPlayerLevel = -1; }

    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<Image> expProgress;
    Ref<Label> levelText;
    std::string formatLevel = "Lv.{0}"; ///< Or a term that gives the format.
    Vec2 clipRange{0, 1};               ///< The fill of an empty bar, and of a full one.

    float _oldExpRatio = 0;
    int _oldPlayerLevel = 0;
};

/// Reddens the screen as the hero's health runs out.
class PlayerHpCanvas : public BaseMono {
public:
    PlayerHpCanvas() { tick = true; }

    void FadeAnim();

    void DoEnable() override;
    void Tick() override;

private:
    DESCRIBED(PlayerHpCanvas);

    Ref<CanvasGroup> canvasGroup;
    Ref<PlayerVariable> player;

    float _cacheAlpha = 0;
};

class PlayerNameBar : public BaseMono {
public:
    void SetupUI();

    void ListenEvents() override;
    void DoEnable() override { SetupUI(); }
    void StopListenEvents() override;

private:
    DESCRIBED(PlayerNameBar);

    Ref<Image> classIconImage;
    Ref<Label> textName;
    Ref<PlayPersistentDataSO> dataSO;
};

/// A bar with an icon for each status effect. Any of them may be left out.
class StatusIconBar : public BaseMono {
public:
    void DoEnable() override { ShowStatusOf(nullptr); }

protected:
    StatusIconBar() { tick = true; }

    /// Null hides them all.
    void ShowStatusOf(const IDamageTaker* taker);

private:
    DESCRIBED(StatusIconBar);

    Ref<SceneObject> burnStatus, poisonStatus, bleedStatus;
};

class PlayerStatusEffectBar : public StatusIconBar {
public:
    void Tick() override;

private:
    DESCRIBED(PlayerStatusEffectBar);

    Ref<PlayerVariable> playerVariable;
};

} // namespace Quorvane2::inline UI
