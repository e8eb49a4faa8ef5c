#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Math/Color.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"
#include "game/Data/CurrencyDataSO.h"
#include "game/Variables/AccumulateSpendConfig.h"

namespace Engine {
class Label;
}
namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline UI {

/// Shows a price, charges it when pressed, and tells its screen that it was paid or how much is missing.
class SpendButton : public BaseMono {
public:
    /// Each replaces what it is given, an omitted callback by none. A callback may call these itself.
    void Set(std::string source, CurrencyType currency, int price, std::function<bool()> validate = {},
             Delegate<> beginSpend = {}, Delegate<> spendSuccess = {}, Delegate<int> spendFailed = {});
    void Set(std::string source, int price, std::function<bool()> validate = {}, Delegate<> beginSpend = {},
             Delegate<> spendSuccess = {}, Delegate<int> spendFailed = {});

    /// Keeps the currency, the price and the validation.
    void Set(std::string source, Delegate<> beginSpend, Delegate<> spendSuccess = {}, Delegate<int> spendFailed = {});

    /// Content binds the press to this. Throws for enchantment points, which it cannot spend.
    void OnClicked();

    /// The price now, which with a `config` grows with each spend of the day.
    int GetCost();

    /// As of the last refresh.
    bool CanSpend() const { return canSpend; }

    /// These refresh the price, whatever they are given.
    void OnChanged(int amount = 0);
    void OnAccumulateSpendChanged(const AccumulateSpendData& /*data*/) { OnChanged(); }

    void ListenEvents() override;
    void DoEnable() override { OnChanged(); }
    void StopListenEvents() override;

protected:
    virtual void OnBeginSpend();
    virtual void OnSpendSuccess();
    virtual void OnSpendFailed(int shortfall);

    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<AccumulateSpendConfig> config;
    CurrencyType currencyType = CurrencyType::SoulFragment;

private:
    DESCRIBED(SpendButton);

    Ref<Label> costText;
    std::string format = "{0}<sprite=0>"; ///< {0} is the price, {1} what the player owns.
    Color whiteColor{1, 1, 1, 1};
    Color redColor{1, 0, 0, 1};
    int cost = 0;
    Ref<Event> tapSpendEvent; ///< Raised by every press that passed the validation, paid or not.
    std::string sourceName;   ///< For the wallet's analytics.

    std::function<bool()> validation;
    Delegate<> onBeginSpend;
    Delegate<int> onSpendFailed;
    Delegate<> onSpendSuccess;
    std::optional<CurrencyType> followed; ///< The currency it had when it was enabled.
    bool canSpend = false;
};

/// Swaps its face for a grey one while the price cannot be paid.
class SpendButtonGrayScale : public SpendButton {
public:
    SpendButtonGrayScale() { tick = true; }

    void Tick() override;

private:
    DESCRIBED(SpendButtonGrayScale);

    Ref<SceneObject> grayScaleBtn;
    Ref<SceneObject> normalBtn;
};

} // namespace Quorvane2::inline UI
