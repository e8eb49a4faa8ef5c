/*
 * Builds the request objects and describes their types to the reflection system. The constructors
 * take strings, delegates and references by value and move them into the members, so temporaries
 * are not copied on the way in. The data types without a constructor here are filled in member by
 * member after they are made.
 */
#include "framework/Events/RequestEvents.h"

#include "engine/Scene/Scene.h"

namespace Velmora::inline Events {

// Parameters share the members' names. Inside each initialiser's parentheses the name means the
// parameter, so code added to the body would see the moved-from parameter, not the member.
ConfirmationData::ConfirmationData(std::string header, std::string message, bool showYesBtn, std::string yesBtn,
                                   Delegate<> yesEvent, bool showNoBtn, std::string noBtn, Delegate<> noEvent,
                                   bool showCloseBtn, Delegate<> closeEvent, std::vector<std::string> params)
    : header(std::move(header)),
      message(std::move(message)),
      showYesBtn(showYesBtn),
      yesBtn(std::move(yesBtn)),
      onYesEvent(std::move(yesEvent)),
      showNoBtn(showNoBtn),
      noBtn(std::move(noBtn)),
      onNoEvent(std::move(noEvent)),
      showCloseBtn(showCloseBtn),
      onCloseEvent(std::move(closeEvent)),
      params(std::move(params)) {}

NotificationData::NotificationData(std::string text1, std::string text2, Ref<Sprite> backGround, Ref<Sprite> icon)
    : text1(std::move(text1)), text2(std::move(text2)), backGround(std::move(backGround)), icon(std::move(icon)) {}

ENGINE_TYPE(ConfirmationData, Object) {}
ENGINE_TYPE(NotificationData, Object) {}
ENGINE_TYPE(AdsShowRewardedData, Object) {}

ENGINE_TYPE(LoadingScreenData, Object) {
    FIELD(scene);
    FIELD(minLoadTime).AtLeast(0);
    FIELD(fadingScreen);
}

ENGINE_TYPE(FlyCoinData, Object) {
    FIELD(position);
}

VELMORA_CLOSING(ConfirmationEvent);
VELMORA_CLOSING(NotificationEvent);
VELMORA_CLOSING(LoadingScreenEvent);
VELMORA_CLOSING(AdsShowRewardedEvent);
VELMORA_CLOSING(FlyCoinEvent);

} // namespace Velmora::inline Events
