#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Data/CurrencyDataSO.h"

namespace Engine {
class Label;
}
namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline UI {

/// Shows how much the player owns of one currency.
class CurrencyBar : public BaseMono {
public:
    /// Refreshes from the profile, whatever it is given.
    void ChangeValue(int amount = 0);

    void ListenEvents() override;
    void DoEnable() override { ChangeValue(); }
    void StopListenEvents() override;

private:
    DESCRIBED(CurrencyBar);

    Ref<PlayPersistentDataSO> playPersistentDataSo;
    Ref<Label> amountTxt;
    CurrencyType currencyType = CurrencyType::SoulFragment;
};

/// Shows the power of what the hero wears.
class HeroPowerBar : public BaseMono {
public:
    void ChangeValue();

    void ListenEvents() override;
    void DoEnable() override { ChangeValue(); }
    void StopListenEvents() override;

private:
    DESCRIBED(HeroPowerBar);

    Ref<PlayPersistentDataSO> playPersistentDataSo;
    Ref<Label> powerTxt;
};

} // namespace Quorvane2::inline UI
