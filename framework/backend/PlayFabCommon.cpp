/*
 * Gives backend services one place to test the network, show errors and block the screen. Failures
 * flow from CheckInternet to ShowCommonErrorMessage and on to ShowMessage, which raises the dialog
 * event. Both events are optional and skipped when unset, whereas the client is required.
 */
#include "framework/backend/PlayFabCommon.h"

#include "engine/Core/Device.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Localization.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/Events/Events.h"
#include "framework/Events/RequestEvents.h"
#include "framework/backend/BackendClient.h"

namespace Velmora::inline Backend {

ENGINE_TYPE(PlayFabCommon, BaseSO) {
    FIELD(apiErrorEvent);
    FIELD(showScreenBlockerEvent);
    FIELD(client);
}

void PlayFabCommon::Validate(Validation& check) const {
    check.Require(static_cast<bool>(client), "client", "is required");
}

// Returns without waiting for the dialog: a retry happens later, through onRetry. A silent check
// drops onRetry along with the dialog.
bool PlayFabCommon::CheckInternet(bool isSilent, bool showRetry, Delegate<> onRetry) const {
    if (Device::IsNetworkReachable()) return true;
    if (!isSilent) {
        ShowCommonErrorMessage(Localization::Translate("PLEASE_CHECK_YOUR_NETWORK_SETTINGS_OR_TRY_A_DIFFER"), showRetry,
                               std::move(onRetry));
    }
    return false;
}

void PlayFabCommon::ShowCommonErrorMessage(const std::string& error, bool showRetry, Delegate<> onRetry) const {
    Nestrel::LogError(error);
    // Without a retry, onRetry is discarded, so pressing "OK" does not run it. The error text
    // travels as an argument of the message.
    ShowMessage(New<ConfirmationData>("ERROR", "ERROR_MESSAGE", true, showRetry ? "RETRY" : "OK",
                                      showRetry ? std::move(onRetry) : Delegate<>(), false, "", Delegate<>(), false,
                                      Delegate<>(), std::vector<std::string>{error}));
}

void PlayFabCommon::ShowMessage(const Ref<ConfirmationData>& data) const {
    if (apiErrorEvent) apiErrorEvent->Raise(data);
}

// No count is kept: two shows and one hide raise true, true, false.
void PlayFabCommon::ShowScreenBlocker() const {
    if (showScreenBlockerEvent) showScreenBlockerEvent->Raise(true);
}

void PlayFabCommon::HideScreenBlocker() const {
    if (showScreenBlockerEvent) showScreenBlockerEvent->Raise(false);
}

} // namespace Velmora::inline Backend
