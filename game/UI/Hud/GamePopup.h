#pragma once

#include <functional>

#include "framework/UI/Popups/BasePopup.h"
#include "game/Combat/DamageEvents.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine
namespace Quorvane2 {
inline namespace GamePlay {
class RunData;
}
inline namespace Variables {
class PlayerVariable;
}
} // namespace Quorvane2

namespace Quorvane2::inline UI {

/// One flash over the screen, which returns itself to the pools.
class GetHitPooled : public BaseMono {
public:
    void PlayAnim(std::function<void()> callback);

private:
    DESCRIBED(GetHitPooled);

    Ref<CanvasGroup> canvasGroup;
    float targetAlpha = 0.325f;
};

/// The heads-up display of a run. It plays the mission's banner and the hit flashes; its bars look after themselves.
class GamePopup : public BasePopup {
public:
    void OnShowMissionName(int missionNameIndex);
    void OnTakeDamage(const PostApplyDamageData& data);
    void OnGetHit();
    void OnDoneGetHit() { --_countGetHit; }

protected:
    void BeforeShow(const Any& data) override;

private:
    DESCRIBED(GamePopup);

    Ref<SceneObject> missionName; ///< The banner.
    Ref<Animator> animator;
    Ref<Transform> getHitContainer;
    Ref<GetHitPooled> getHitPooledTemplate;
    Ref<PlayerVariable> player;
    int maxGetHit = 3; ///< Flashes at once.
    Ref<RunData> runData;
    Ref<Image> logoImage;

    int _countGetHit = 0;
};

} // namespace Quorvane2::inline UI
