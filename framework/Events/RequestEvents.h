#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Content/AssetRef.h"
#include "engine/Core/Signal.h"
#include "framework/Events/BaseEvent.h"

namespace Engine {
class SceneAsset;
class Sprite;
} // namespace Engine

// Requests to the interface and the services. Each is made with `New`, shared by all listeners of a raise, and kept
// by its consumer for as long as its callbacks can fire. Any callback may be left empty.
namespace Velmora::inline Events {

/// A modal dialog. The texts are localisation terms; a button hides the dialog before its action runs.
struct ConfirmationData : Object {
    ConfirmationData(std::string header, std::string message, bool showYesBtn, std::string yesBtn, Delegate<> yesEvent,
                     bool showNoBtn, std::string noBtn, Delegate<> noEvent, bool showCloseBtn, Delegate<> closeEvent,
                     std::vector<std::string> params = {});

    std::string header;
    std::string message;
    bool showYesBtn;
    std::string yesBtn;
    Delegate<> onYesEvent;
    bool showNoBtn;
    std::string noBtn;
    Delegate<> onNoEvent;
    bool showCloseBtn;
    Delegate<> onCloseEvent;
    std::vector<std::string> params; ///< The message's parameters "0", "1" and so on.
};

/// A toast. Its texts are shown as they are; whatever is empty is hidden.
struct NotificationData : Object {
    // Terms for the first line.
    static constexpr std::string_view CLAIM_SUCCESS = "CLAIM SUCCESS!";
    static constexpr std::string_view FOUND_NEW_ITEM = "FOUND NEW ITEM!";
    static constexpr std::string_view SUPPLY_DROPS = "SUPPLY HAS BEEN DROPPED!";
    static constexpr std::string_view INVENTORY_FULL = "INVENTORY FULL";

    NotificationData(std::string text1, std::string text2, Ref<Sprite> backGround, Ref<Sprite> icon);

    std::string text1;
    std::string text2;
    Ref<Sprite> backGround;
    Ref<Sprite> icon;
};

/// A scene to load in place of the current ones.
struct LoadingScreenData : Object {
    AssetRef<SceneAsset> scene;
    float minLoadTime = 0;    ///< Unscaled seconds that the screen stays up at least.
    bool fadingScreen = true; ///< The loading artwork rather than plain black.
};

/// A rewarded advert.
struct AdsShowRewardedData : Object {
    std::string adsId;
    Delegate<> onAvailable; ///< Just before it is shown.
    Delegate<> onNotAvailable;

    /// The reward is earned. Gets the advert's format, its network and the mediation's name.
    Delegate<const std::string&, const std::string&, const std::string&> onCompleted;
    Delegate<> onClosed;
};

/// A flight of coins.
struct FlyCoinData : Object {
    Vec2 position;          ///< Where they start, in the world.
    Delegate<> onCompleted; ///< When the last has arrived.
};

class ConfirmationEvent : public BaseEvent<Ref<ConfirmationData>> {};
class NotificationEvent : public BaseEvent<Ref<NotificationData>> {};
class LoadingScreenEvent : public BaseEvent<Ref<LoadingScreenData>> {};
class AdsShowRewardedEvent : public BaseEvent<Ref<AdsShowRewardedData>> {};
class FlyCoinEvent : public BaseEvent<Ref<FlyCoinData>> {};

} // namespace Velmora::inline Events
