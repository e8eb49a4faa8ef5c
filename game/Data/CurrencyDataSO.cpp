/*
 * Keeps the wallet: for each currency an amount to spend and a running total of earnings. The
 * operations look up their currency in one table of member pointers, so none needs a switch over
 * the types. AddCurrency changes both numbers, Spend only the amount, and both report through
 * LogAnalytics. Earning 100 and then spending 30 from an empty wallet leaves an amount of 70 and a
 * total of 100.
 */
#include "game/Data/CurrencyDataSO.h"

#include <array>
#include <cctype>

#include "engine/Reflection/Describe.h"
#include "game/Utils/GameConstants.h"
#include "game/Utils/Saturate.h"

namespace Quorvane2::inline Data {

namespace {

struct CurrencyFields {
    const char* analyticsId;
    int SecuredCurrencyData::* amount;
    std::int64_t SecuredCurrencyData::* total;
};

const CurrencyFields* FieldsOf(CurrencyType type) {
    using Saved = SecuredCurrencyData;
    // Indexed by the enum's number, so the rows must keep the order of CurrencyType, and a new
    // currency needs its row here.
    static constexpr std::array<CurrencyFields, 5> ByType{{
        {CurrencyDataSO::SoulFragmentId, &Saved::soulFragment, &Saved::totalSoulFragment},
        {CurrencyDataSO::EnchantmentPointsId, &Saved::enchantmentPoints, &Saved::totalEnchantmentPoints},
        {CurrencyDataSO::PremiumCurrencyId, &Saved::premiumCurrency, &Saved::totalPremiumCurrency},
        {CurrencyDataSO::RuneFragmentId, &Saved::runeFragment, &Saved::totalRuneFragment},
        {CurrencyDataSO::GachaTicketId, &Saved::gachaTicket, &Saved::totalGachaTicket},
    }};
    // A negative number turns into a huge index here, so one bound check covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < ByType.size() ? &ByType[index] : nullptr;
}

} // namespace

ENGINE_ENUM(CurrencyType, SoulFragment, EnchantmentPoints, PremiumCurrency, RuneFragment, GachaTicket);

ENGINE_TYPE(SecuredCurrencyData, Object) {
    FIELD(soulFragment);
    FIELD(enchantmentPoints);
    FIELD(totalEnchantmentPoints);
    FIELD(totalSoulFragment);
    FIELD(totalPremiumCurrency);
    FIELD(premiumCurrency);
    FIELD(runeFragment);
    FIELD(totalRuneFragment);
    FIELD(gachaTicket);
    FIELD(totalGachaTicket);
    type.Saved("Quorvane2.Data.SecuredCurrencyData");
}

ENGINE_TYPE(CurrencyDataSO, BaseVariable<Ref<SecuredCurrencyData>>) {
    FIELD(analyticEvent).Required();
}

void CurrencyDataSO::AddCurrency(CurrencyType type, int value, const std::string& source, bool isSaved) {
    if (const CurrencyFields* fields = FieldsOf(type)) {
        SecuredCurrencyData& wallet = *Value();
        wallet.*fields->total = SaturatedSum(wallet.*fields->total, value);
        wallet.*fields->amount = SaturatedSum(wallet.*fields->amount, value);
        LogAnalytics(EventName::EarnResource, fields->analyticsId, value, source);
    }
    // Outside the lookup, so an unknown type still saves when asked to.
    if (isSaved) Save(true);
}

bool CurrencyDataSO::Spend(CurrencyType type, int value, const std::string& source) {
    const CurrencyFields* fields = FieldsOf(type);
    if (!fields) return false;
    int& amount = (*Value()).*fields->amount;
    if (amount < value) return false;
    // Widened before the sign flips, since negating the lowest int would overflow.
    amount = SaturatedSum(amount, -std::int64_t{value});
    Save(true);
    LogAnalytics(EventName::SpendResource, fields->analyticsId, value, source);
    return true;
}

int CurrencyDataSO::Amount(CurrencyType type) const {
    const CurrencyFields* fields = FieldsOf(type);
    return fields ? (*Value()).*fields->amount : 0;
}

void CurrencyDataSO::SetAmount(CurrencyType type, int value) {
    const CurrencyFields* fields = FieldsOf(type);
    // A value of -5 is stored as 0. The running total is left alone.
    if (fields && value != Amount(type)) (*Value()).*fields->amount = std::max(value, 0);
}

void CurrencyDataSO::LogAnalytics(const std::string& eventName, const std::string& currency, int value,
                                  std::string source) const {
    // tolower is undefined for most negative values, which a plain char can hold, hence the cast.
    // The text is a copy, so the caller's keeps its case.
    for (char& letter : source) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    analyticEvent->Raise(Dictionary::Of({{"event_name", eventName},
                                         {"resource_id", currency},
                                         {"resource_value", SaturatedSum(0, std::abs(std::int64_t{value}))},
                                         {"source_id", source}}));
}

} // namespace Quorvane2::inline Data
