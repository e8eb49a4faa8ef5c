#pragma once

#include <string>

#include "engine/Core/Signal.h"
#include "framework/Core/BaseSO.h"

namespace Velmora::inline Events {
class BooleanEvent;
class ConfirmationEvent;
struct ConfirmationData;
} // namespace Velmora::inline Events

namespace Velmora::inline Backend {

class BackendClient;

/// What every backend service shares: the client, the network check, the error dialog and the screen blocker.
class PlayFabCommon : public BaseSO {
public:
    static constexpr std::string_view OfflineError = "Cannot use this method while offline";

    /// The device's own flag. Without a network and unless silent, the network dialog is shown first.
    bool CheckInternet(bool isSilent, bool showRetry = false, Delegate<> onRetry = {}) const;

    /// Logs the error and shows it in the common dialog, with "RETRY" when asked.
    void ShowCommonErrorMessage(const std::string& error, bool showRetry = false, Delegate<> onRetry = {}) const;
    void ShowMessage(const Ref<ConfirmationData>& data) const;

    void ShowScreenBlocker() const;
    void HideScreenBlocker() const;

    BackendClient& Client() const { return *client; }

    void Validate(Validation& check) const override;

protected:
    Ref<ConfirmationEvent> apiErrorEvent;
    Ref<BooleanEvent> showScreenBlockerEvent;
    Ref<BackendClient> client;

private:
    DESCRIBED(PlayFabCommon);
};

} // namespace Velmora::inline Backend
