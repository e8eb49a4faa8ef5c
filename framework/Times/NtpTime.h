#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Scene/Routine.h"
#include "framework/Core/BaseSO.h"
#include "framework/Events/IEvent.h"
#include "framework/Times/TimeServers.h"

namespace Velmora::inline Times {

/// Sets the trusted clock from the first of its sources that gives a plausible time. Offline, it asks none of them.
class NtpTime : public BaseSO, public IEventListener<> {
public:
    bool MustSyncServerTime() const { return mustSyncServerTime; }

    /// The clock runs on device time meanwhile. `completed` is kept, and is called after every later synchronisation.
    void Synchronize(Delegate<> completed);

    /// Does nothing while one is under way.
    void ReSynchronize();
    void OnEventRaised(IEvent<>&) override { ReSynchronize(); }
    void TriggerCompleted() { onCompleted(); }

    /// Asks every source and logs its answer. The clock is left alone.
    void TestAllServerTime();

    void OnAssetLoaded() override;

private:
    DESCRIBED(NtpTime);

    Routine IEDoSyncServerTime();
    Routine IETestAllServerTime();
    void Finish(DateTime candidate);

    int retry = 5;                   ///< Passes over all the sources.
    float retryInterval = 1;         ///< Real seconds after each pass that fails.
    bool mustSyncServerTime = false; ///< Without an answer, the callback is not called.
    std::string httpEndpoint;        ///< Asked first, unless it is empty.
    std::vector<std::string> ntpHosts;
    int ntpPort = NtpTimeServer::StandardPort;

    Delegate<> onCompleted;
    std::vector<std::unique_ptr<ITimeServer>> serverPool;
};

} // namespace Velmora::inline Times
