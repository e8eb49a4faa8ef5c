#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Random.h"
#include "engine/Scene/Routine.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/RequestEvents.h"

namespace Engine {
class RectTransform;
}

namespace Velmora::inline UI {

/// Sits on a currency display: a flight of coins bursts out where its request says, then each coin flies into the
/// display, following it if it moves. The request's completion runs once the last has landed. All on game time.
class FlyCoinTarget : public BaseMono {
public:
    /// The response of a listener of the flying-coin event.
    void FlyCoin(Ref<FlyCoinData> data);

    int CoinsInFlight() const { return static_cast<int>(flyCoins.size()); }

    void DoDisable() override;

private:
    DESCRIBED(FlyCoinTarget);

    Routine IEFlyCoin(Ref<FlyCoinData> data);
    void Launch(SceneObject& coin, Vec3 start, const std::shared_ptr<int>& landed);
    void Home(SceneObject& coin, float wait, float flight, const std::shared_ptr<int>& landed);
    void Land(SceneObject& coin, const std::shared_ptr<int>& landed);

    /// The middle of `rect`, in the local space of the canvas root that the coins fly in.
    Vec3 TargetCentre(const Transform& container) const;
    /// The outermost canvas above `rect`: the coins fly over everything in it.
    Transform& Container() const;

    Ref<RectTransform> rect;
    Ref<SceneObject> coinTemplate;
    std::vector<Ref<SceneObject>> flyCoins;

    RandomSource dice{1}; ///< Only for show, so that no roll of the game shifts.
};

} // namespace Velmora::inline UI
