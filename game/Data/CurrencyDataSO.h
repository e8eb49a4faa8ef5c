#pragma once

#include <cstdint>
#include <string>

#include "framework/Events/Events.h"
#include "framework/Variables/BaseVariable.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Data {

enum class CurrencyType { SoulFragment, EnchantmentPoints, PremiumCurrency, RuneFragment, GachaTicket };

/// The amounts held, and all that was ever earned of each.
struct SecuredCurrencyData : Object {
    int soulFragment = 0;
    int enchantmentPoints = 0;
    std::int64_t totalEnchantmentPoints = 0;
    std::int64_t totalSoulFragment = 0;
    std::int64_t totalPremiumCurrency = 0;
    int premiumCurrency = 0;
    int runeFragment = 0;
    std::int64_t totalRuneFragment = 0;
    int gachaTicket = 0;
    std::int64_t totalGachaTicket = 0;

    /// An empty wallet.
    Ref<SecuredCurrencyData> CreateCopy() const { return New<SecuredCurrencyData>(); }
};

/// The wallet. The game goes through the profile, which also announces the changes. An unknown type changes nothing.
class CurrencyDataSO : public BaseVariable<Ref<SecuredCurrencyData>> {
public:
    // What analytics calls each currency.
    static constexpr auto SoulFragmentId = "soul_fragment";
    static constexpr auto EnchantmentPointsId = "enchantment_points";
    static constexpr auto PremiumCurrencyId = "premium_currency";
    static constexpr auto RuneFragmentId = "rune_fragment";
    static constexpr auto GachaTicketId = "gacha_ticket";

    Ref<SecuredCurrencyData> CreateCopyInitializeValue() const override { return New<SecuredCurrencyData>(); }

    void AddCurrency(CurrencyType type, int value, const std::string& source, bool isSaved);

    /// False, with nothing changed, when there is too little.
    bool Spend(CurrencyType type, int value, const std::string& source);

    int Amount(CurrencyType type) const;

    /// Never below 0. It neither saves nor reports.
    void SetAmount(CurrencyType type, int value);

    int SoulFragment() const { return Amount(CurrencyType::SoulFragment); }
    int EnchantmentPoints() const { return Amount(CurrencyType::EnchantmentPoints); }
    int PremiumCurrency() const { return Amount(CurrencyType::PremiumCurrency); }
    int RuneFragment() const { return Amount(CurrencyType::RuneFragment); }
    int GachaTicket() const { return Amount(CurrencyType::GachaTicket); }

    void LogAnalytics(const std::string& eventName, const std::string& currency, int value, std::string source) const;

private:
    DESCRIBED(CurrencyDataSO);

    Ref<DictionaryEvent> analyticEvent;
};

} // namespace Quorvane2::inline Data
