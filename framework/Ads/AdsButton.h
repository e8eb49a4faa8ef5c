#pragma once

#include <functional>
#include <string>

#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"
#include "framework/Events/RequestEvents.h"

namespace Engine {
class Label;
}

namespace Velmora::inline Core {
class LimitedUseConfig;
}

namespace Velmora::inline Advertising {

class AdsVariable;

/// Asks for a rewarded advert, as often in a day as its limit allows, and runs what its screen gave it.
class AdsButton : public BaseMono {
public:
    /// All stay until the next call, which a callback may make itself. `validation` is one more condition for a press.
    void Set(std::string adsId, Delegate<> completed, Delegate<> available = {}, Delegate<> closed = {},
             std::function<bool()> validate = {});

    bool Usable() const;

    /// Content binds the press to this. With no advert ready, nothing is seen to happen.
    void OnClicked();

    /// Writes the label, with `param` in the slot of its format.
    void SetupTitle(const Any& param);

    void DoEnable() override;

private:
    DESCRIBED(AdsButton);

    void UpdateLimitTxt();
    void Use();
    void OnAvailable();
    void OnAdsCompleted(const std::string& adFormat, const std::string& adNetwork, const std::string& mediation);
    void OnAdsClosed();

    Ref<AdsVariable> ads;
    Ref<AdsShowRewardedEvent> showRewardedEvent;
    Ref<Event> clickAdsEvent; ///< Raised by every press, usable or not.
    Ref<DictionaryEvent> analyticEvent;
    Ref<Label> limitTxt;
    std::string limitTxtFormat = "{0}"; ///< A term, or failing that the format itself.
    Ref<LimitedUseConfig> limitedUseConfig;

    Delegate<> onCompleted;
    Delegate<> onClosed;
    Delegate<> onAvailable;
    std::string _adsId;
    std::function<bool()> validation;
};

/// There is no consent form to open, so it hides itself.
class ConsentButton : public BaseMono {
public:
    void ConsentsButtonPressed() {}
    void PauseMusic(bool pause) { muteBgMusicEvent->Raise(pause); }

protected:
    void OnEnable() override;

private:
    DESCRIBED(ConsentButton);

    Ref<BooleanEvent> muteBgMusicEvent;
};

} // namespace Velmora::inline Advertising
