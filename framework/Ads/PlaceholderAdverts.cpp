/*
 * Imitates an SDK with a countdown screen. `Load` marks a kind as ready and reports at once,
 * `Show` uses up that mark and opens the screen, and the screen's end comes back through `OnEnded`
 * as reports. Readiness is kept by kind, whatever the unit, and both kinds share the one screen.
 */
#include "framework/Ads/PlaceholderAdverts.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Core/Frame.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Instantiate.h"

namespace Velmora::inline Advertising {
namespace {

AdInfo PlaceholderInfo(AdKind kind, const std::string& unit, const std::string& placement = {}) {
    return {.format = kind == AdKind::Rewarded ? "rewarded" : "interstitial",
            .unit = unit,
            .network = "placeholder",
            .placement = placement};
}

} // namespace

ENGINE_TYPE(PlaceholderAdvert, BaseMono) {
    FIELD(duration).AtLeast(0);
    FIELD(progress).Required();
    FIELD(secondsLeft).Required();
    METHOD(Close);
}

ENGINE_TYPE(PlaceholderAdvertSdk, AdvertSdk) {
    FIELD(screenTemplate).Required();
}

void PlaceholderAdvert::Validate(Validation& check) const {
    // `AtLeast(0)` still admits 0, with which the loop would never run and the advert would count
    // as watched unseen.
    check.Require(duration > 0, "duration", "must be above 0");
}

void PlaceholderAdvert::Play(Delegate<bool> onEnded) {
    ended = std::move(onEnded);
    GetSceneObject().KeepAcrossScenes();
    StartRoutine(IECountDown());
}

Routine PlaceholderAdvert::IECountDown() {
    // Unscaled time keeps the count going while the game's time is stopped. With a duration of 5
    // and 1.2 elapsed, the bar is at 0.24 and the label reads 4; it never reads 0.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDeltaTime()) {
        progress->SetFillAmount(elapsed / duration);
        secondsLeft->SetText(std::to_string(CeilToInt(duration - elapsed)));
        co_await NextFrame();
    }
    End(true);
}

void PlaceholderAdvert::End(bool watched) {
    GetSceneObject().Destroy();
    // Taken out before the call, so a second `End` cannot report again.
    std::exchange(ended, {})(watched);
}

void PlaceholderAdvertSdk::InitializeSdk() {
    Frame::Post({this, [this] {
                     // Set before the signal, because `MaxMediation` reads `IsInitialized` while
                     // handling it.
                     started = true;
                     initialized.Invoke();
                 }});
}

void PlaceholderAdvertSdk::Load(AdKind kind, const std::string& unit) {
    loaded.insert(kind);
    ReportsOf(kind).loaded.Raise(PlaceholderInfo(kind, unit));
}

void PlaceholderAdvertSdk::Show(AdKind kind, const std::string& unit, const std::string& placement) {
    // Checked before the mark is erased, so a refused advert stays loaded. Nothing resets
    // `screen`, so this relies on a reference to a destroyed object testing as empty.
    if (screen) return ReportsOf(kind).displayFailed.Raise(unit, "Another advert is showing");
    if (loaded.erase(kind) == 0) return ReportsOf(kind).displayFailed.Raise(unit, "No advert is loaded");
    const AdInfo advert = PlaceholderInfo(kind, unit, placement);
    screen = Instantiate(*screenTemplate);
    ReportsOf(kind).displayed.Raise();
    screen->Play({this, [this, kind, advert](bool watched) { OnEnded(kind, advert, watched); }});
}

void PlaceholderAdvertSdk::OnEnded(AdKind kind, const AdInfo& advert, bool watched) {
    AdvertReports& reports = ReportsOf(kind);
    // Closing early skips both the reward and the revenue, leaving only the hidden report, which
    // comes last in either case.
    if (watched && kind == AdKind::Rewarded) reports.rewardReceived.Raise(advert);
    if (watched) reports.revenuePaid.Raise(advert);
    reports.hidden.Raise();
}

void PlaceholderAdvertSdk::CreateBanner(const std::string& unit, Alignment) {
    banner.loadFailed.Raise(unit, "There are no placeholder banners");
}

} // namespace Velmora::inline Advertising
