#pragma once

#include "framework/Sequences/Launchers.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline GamePlay {

class RunData;
class RunMonitor;

/// The whole of the game scene: it makes the run monitor and its companions, which outlive every scene, and starts the
/// run. It initialises none of the companions, and if one fails to load the run never starts.
class HomeLauncher : public BaseLauncher {
public:
    void Initialize() override;

private:
    DESCRIBED(HomeLauncher);

    void OnRunMonitorLoaded(SceneObject* instance);
    void OnReferenceLoaded(SceneObject* instance);
    void Launch();

    AssetRef<RunMonitor> runMonitorTemplateReference;
    std::vector<AssetRef<SceneObject>> references;
    Ref<RunData> runData;
    int threatLevel = 0;

    Ref<RunMonitor> runMonitor;
    std::size_t loadedCount = 0;
};

} // namespace Quorvane2::inline GamePlay
