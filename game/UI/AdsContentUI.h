#pragma once

#include <string>

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class CanvasGroup;
}

namespace Velmora::inline Advertising {
class AdsButton;
}

namespace Quorvane2::inline GamePlay {
class RewardData;
}

namespace Quorvane2::inline UI {

/// Grants one bundle of rewards for one advert, and is dimmed while its button cannot be used.
class AdsContentUI : public BaseMono {
public:
    AdsContentUI() { tick = true; }

    void DoEnable() override;
    void Tick() override;

private:
    DESCRIBED(AdsContentUI);

    Ref<AdsButton> adsButton;
    Ref<CanvasGroup> canvasGroup;
    Ref<RewardData> rewardData;
    std::string adsId;
};

} // namespace Quorvane2::inline UI
