/*
 * Draws the hero's state on the HUD: health, experience, class, status icons and an overlay that
 * grows stronger as health falls. The health, experience and overlay classes poll a shared
 * variable in Tick and keep the last value they handled, so that text, fills and fades are not
 * redone every frame. Their DoEnable resets that memory, which must stay in step with what is on
 * screen. The name bar works from the class change event instead, and the status icons are set
 * anew from the hero on each tick.
 */
#include "game/UI/Hud/PlayerBars.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasTweens.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"
#include "game/Actor/Player/Player.h"
#include "game/Data/CharacterClassManager.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Utils/EquipmentUtils.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline UI {

namespace {

// Gives the opacity of the first step whose bound is not below the ratio, so the steps must stay
// in ascending order. A ratio of 0.07 fails 0.05, passes 0.1 and gives 0.9; 0.25 gives 0.6;
// anything above 0.4 gives 0.
float LowHealthOpacity(float hpRatio) {
    constexpr struct {
        float upTo, opacity;
    } Steps[] = {{0.05f, 1}, {0.1f, 0.9f}, {0.2f, 0.8f}, {0.3f, 0.6f}, {0.4f, 0.3f}};
    for (const auto& step : Steps) {
        if (hpRatio <= step.upTo) return step.opacity;
    }
    return 0;
}

} // namespace

ENGINE_TYPE(PlayerHPBar, BaseMono) {
    FIELD(player).Default("variables/player");
    FIELD(container).Required();
    FIELD(hpProgress).Required();
    FIELD(hpText).Required();
}

void PlayerHPBar::Tick() {
    const Ref<Player> hero = player->Value();
    const bool alive = hero && hero->Alive();
    container->SetActive(alive);
    // DoEnable sets _oldHp to -1, which no living hero's health should match, so the first tick
    // with a hero writes the bar.
    if (!alive || Approximately(hero->Hp(), _oldHp)) return;
    _oldHp = hero->Hp();
    hpProgress->SetFillAmount(hero->HpRatio());
    // Rounded up, so that a hero with 0.3 of 99.5 health left reads 1/100 and not 0/100 while
    // still alive.
    hpText->SetText(Format("{0}/{1}", CeilToInt(_oldHp), CeilToInt(hero->MaxHp())));
}

ENGINE_TYPE(PlayerExpBar, BaseMono) {
    FIELD(playPersistentData).Default("profile/player");
    FIELD(expProgress).Required();
    FIELD(levelText).Required();
    FIELD(formatLevel);
    FIELD(clipRange);
}

void PlayerExpBar::DoEnable() {
    _oldExpRatio = -1;
    _oldPlayerLevel = -1;
    // The texts depend on the language, so a refresh has to reach this bar too; DoDisable takes
    // the listener away again.
    Localization::OnRefresh().Add(this, &PlayerExpBar::ForgetLevel);
}

void PlayerExpBar::DoDisable() {
    Localization::OnRefresh().Remove(this, &PlayerExpBar::ForgetLevel);
}

void PlayerExpBar::Tick() {
    if (!playPersistentData->Value()) return;
    if (const float ratio = playPersistentData->CurrentExpRatio(); !Approximately(ratio, _oldExpRatio)) {
        // Squeezes the ratio into the part of the image that shows: with a clipRange of 0.1 to
        // 0.9, a ratio of 0.25 fills 0.1 + 0.25 * 0.8 = 0.3.
        _oldExpRatio = clipRange.x + Clamp01(ratio) * (clipRange.y - clipRange.x);
        expProgress->SetFillAmount(_oldExpRatio);
    }
    const int level = playPersistentData->CharacterClassLevel();
    if (level != _oldPlayerLevel) {
        _oldPlayerLevel = level;
        // If formatLevel is no known term it serves as the format itself, so "Lv.{0}" at level 12
        // gives "Lv.12".
        levelText->SetText(Format(Localization::TryTranslate(formatLevel).value_or(formatLevel), level));
    }
    // Has to follow the fill by ratio, which it overrides at the top level.
    if (level == EquipmentUtils::HeroMaxLevel) expProgress->SetFillAmount(1);
}

ENGINE_TYPE(PlayerHpCanvas, BaseMono) {
    FIELD(canvasGroup).Required();
    FIELD(player).Default("variables/player");
    METHOD(FadeAnim);
}

void PlayerHpCanvas::DoEnable() {
    // Both are reset together: a cached opacity other than the one shown would make Tick skip a
    // fade that is needed.
    canvasGroup->SetAlpha(0);
    _cacheAlpha = 0;
}

void PlayerHpCanvas::Tick() {
    const Ref<Player> hero = player->Value();
    const float target = hero && hero->Alive() ? LowHealthOpacity(hero->HpRatio()) : 0;
    // The opacity moves in steps, so a fall from 0.28 to 0.22 health stays at 0.6 and starts no
    // new fade.
    if (Approximately(target, _cacheAlpha)) return;
    _cacheAlpha = target;
    FadeAnim();
}

void PlayerHpCanvas::FadeAnim() {
    // Ends the fade still running, found by the target set below, or two would pull at the same
    // alpha. The new one sets out from the alpha reached so far, and being unscaled it also runs
    // while game time is stopped.
    Tweens::Kill(this);
    Tweens::Fade(*canvasGroup, _cacheAlpha, 0.5f).SetUnscaled().SetTarget(this);
}

ENGINE_TYPE(PlayerNameBar, BaseMono) {
    FIELD(classIconImage).Required();
    FIELD(textName).Required();
    FIELD(dataSO).Default("profile/player");
    METHOD(SetupUI);
}

void PlayerNameBar::ListenEvents() {
    dataSO->GetCharacterClassManager().OnChangeClass.Add(this, &PlayerNameBar::SetupUI);
}

void PlayerNameBar::StopListenEvents() {
    dataSO->GetCharacterClassManager().OnChangeClass.Remove(this, &PlayerNameBar::SetupUI);
}

void PlayerNameBar::SetupUI() {
    const Ref<CharacterClassConfig> heroClass = dataSO->CurrentCharacterClass();
    classIconImage->SetSprite(heroClass->ClassIcon().Get());
    textName->SetText(heroClass->CharacterClassName());
}

ENGINE_TYPE(StatusIconBar, BaseMono) {
    FIELD(burnStatus);
    FIELD(poisonStatus);
    FIELD(bleedStatus);
}

void StatusIconBar::ShowStatusOf(const IDamageTaker* taker) {
    if (burnStatus) burnStatus->SetActive(taker && taker->IsBurning());
    if (poisonStatus) poisonStatus->SetActive(taker && taker->IsPoisoning());
    if (bleedStatus) bleedStatus->SetActive(taker && taker->IsBleeding());
}

ENGINE_TYPE(PlayerStatusEffectBar, StatusIconBar) {
    FIELD(playerVariable).Default("variables/player");
}

void PlayerStatusEffectBar::Tick() {
    if (const Ref<Player> hero = playerVariable->Value()) ShowStatusOf(hero.Get());
}

} // namespace Quorvane2::inline UI
