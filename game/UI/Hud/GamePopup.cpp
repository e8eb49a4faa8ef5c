/*
 * Reacts to events of a run with a timed mission banner and short flashes when the hero is hurt. A
 * damage event passes through OnTakeDamage, which filters it, to OnGetHit, which takes a flash
 * from the pools. The flash reports back through its callback when it ends, and the count shared
 * by these steps limits how many play at once.
 */
#include "game/UI/Hud/GamePopup.h"

#include "engine/Animation/Animator.h"
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasTweens.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"
#include "game/Actor/Player/Player.h"
#include "game/GamePlay/Missions/MissionConfigData.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(GetHitPooled, BaseMono) {
    FIELD(canvasGroup).Required();
    FIELD(targetAlpha);
}

void GetHitPooled::PlayAnim(std::function<void()> callback) {
    canvasGroup->SetAlpha(0);
    // Two yoyo loops of 0.1 seconds take the alpha from 0 to `targetAlpha` and back. Unscaled time
    // keeps the flash running while the game is slowed or paused.
    Tweens::Fade(*canvasGroup, targetAlpha, 0.1f)
        .SetUnscaled()
        .SetTarget(this)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([this, callback = std::move(callback)] {
            // The callback frees the popup's slot before the flash goes back to the pools.
            if (callback) callback();
            pools->Despawn(Ref<Component>(this));
        });
}

ENGINE_TYPE(GamePopup, BasePopup) {
    FIELD(missionName).Required();
    FIELD(animator).Required();
    FIELD(getHitContainer).Required();
    FIELD(getHitPooledTemplate).Required();
    FIELD(player).Default("variables/player");
    FIELD(maxGetHit);
    FIELD(runData).Default("profile/run");
    FIELD(logoImage).Required();
    METHOD(OnShowMissionName);
    METHOD(OnTakeDamage);
    METHOD(OnGetHit);
}

void GamePopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    missionName->SetActive(false);
    _countGetHit = 0;
}

void GamePopup::OnShowMissionName(int /*missionNameIndex*/) {
    constexpr float BannerSeconds = 4;
    // Without a mission config the banner still plays, with the logo it had before.
    if (const MissionConfigData* mission = runData->MissionConfig()) {
        logoImage->SetSprite(mission->Icon().Get());
        logoImage->SetNativeSize();
    }
    missionName->SetActive(true);
    animator->Play("logo_questanim");
    BehaviourExtension::Delay(*this, BannerSeconds, false, [this] { missionName->SetActive(false); });
}

void GamePopup::OnTakeDamage(const PostApplyDamageData& data) {
    const FinalDamageData& hit = data.finalDamageData;
    if (hit.damageTarget.Get() == player->Value().Get() && hit.damage != 0) OnGetHit();
}

void GamePopup::OnGetHit() {
    // With a limit of 3, a hit that lands while three flashes are playing gets none; it is
    // dropped, not queued.
    if (_countGetHit >= maxGetHit) return;
    ++_countGetHit;
    GetHitPooled& flash = pools->Spawn(getHitPooledTemplate, getHitContainer.Get());
    flash.GetTransform().SetLocalPosition(Vec3(0));
    flash.PlayAnim([popup = Ref<GamePopup>(this)] {
        if (popup) popup->OnDoneGetHit();
    });
}

} // namespace Quorvane2::inline UI
