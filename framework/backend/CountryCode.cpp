/*
 * Turns a country code, given as text or as a value, into its entry in the asset's table. Text
 * goes through ParseCountryCode, and the resulting number is used directly as an index, so the
 * table has to stand in the order of the codes. Validate reports the first entry that breaks that
 * order.
 */
#include "framework/backend/CountryCode.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/Reflection/Describe.h"
#include "engine/Reflection/TypeInfo.h"
#include "engine/Render/Sprite.h"

namespace Velmora::inline Backend {

ENGINE_ENUM(ECountryCode, AD, AE, AF, AG, AI, AL, AM, AO, AQ, AR, AS, AT, AU, AW, AX, AZ, BA, BB, BD, BE, BF, BG, BH,
            BI, BJ, BL, BM, BN, BO, BQ, BR, BS, BT, BW, BY, BZ, CA, CD, CF, CG, CH, CI, CK, CL, CM, CN, CO, CR, CU, CV,
            CW, CX, CY, CZ, DE, DJ, DK, DM, DO, DZ, EC, EE, EG, EH, ER, ES, ET, FI, FJ, FK, FM, FO, FR, GA, GB, GD, GE,
            GF, GG, GH, GI, GL, GM, GN, GP, GQ, GR, GT, GU, GW, GY, HK, HN, HR, HT, HU, ID, IE, IL, IM, IN, IO, IQ, IR,
            IS, IT, JE, JM, JO, JP, KE, KG, KH, KI, KM, KN, KP, KR, KW, KY, KZ, LA, LB, LC, LI, LK, LR, LS, LT, LU, LV,
            LY, MA, MC, MD, ME, MF, MG, MH, MK, ML, MM, MN, MO, MP, MQ, MR, MS, MT, MU, MV, MW, MX, MY, MZ, NA, NC, NE,
            NF, NG, NI, NL, NO, NP, NR, NU, NZ, OM, PA, PE, PF, PG, PH, PK, PL, PM, PR, PS, PT, PW, PY, QA, RE, RO, RS,
            RU, RW, SA, SB, SC, SD, SE, SG, SH, SI, SJ, SK, SL, SM, SN, SO, SR, SS, ST, SV, SX, SY, SZ, TC, TD, TG, TH,
            TJ, TK, TL, TM, TN, TO, TR, TT, TV, TW, TZ, UA, UG, US, UY, UZ, VC, VE, VG, VI, VN, VU, WF, WS, XK, YE, YT,
            ZA, ZM, ZW, UKN)
    .Saved("Velmora.PlayFab.ECountryCode");

ENGINE_TYPE(CountryCodeData) {
    FIELD(code);
    FIELD(icon);
    FIELD(name);
}

ENGINE_TYPE(CountryCode, Asset) {
    FIELD(countryCodeData);
}

// Tries the whole text as a decimal number, then as an exact code name, with no change of case.
// "12" gives the code numbered 12; "12x" falls through to the names and matches none. The number
// is not checked against the known codes: Get clamps it.
std::optional<ECountryCode> ParseCountryCode(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    if (!text.empty()) {
        // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over
        // here.
        const auto [at, error] = std::from_chars(text.data() + (text.front() == '+' ? 1 : 0), end, number);
        if (error == std::errc() && at == end) return static_cast<ECountryCode>(number);
    }
    for (const ECountryCode value : EnumValues<ECountryCode>()) {
        if (EnumName(value) == text) return value;
    }
    return std::nullopt;
}

std::string NameOf(ECountryCode code) {
    return EnumName(code);
}

void CountryCode::Validate(Validation& check) const {
    // A code is looked up by its number, so each entry must stand at its code's place.
    for (std::size_t index = 0; index < countryCodeData.size(); ++index) {
        if (static_cast<std::size_t>(countryCodeData[index].code) == index) continue;
        const std::string place = fmt::format("countryCodeData/{}", index);
        check.Fail(place,
                   fmt::format("{} is {}, out of the order of the codes", place, NameOf(countryCodeData[index].code)));
        // One missing or extra entry shifts all that follow, so the first mismatch is enough.
        return;
    }
}

const CountryCodeData* CountryCode::Get(ECountryCode code) const {
    // With no entries the upper bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow.
    if (countryCodeData.empty()) return nullptr;
    // In a table of 5 entries, code 9 gives entry 4 and code -1 gives entry 0.
    const auto index = std::clamp<std::ptrdiff_t>(static_cast<int>(code), 0, std::ssize(countryCodeData) - 1);
    return &countryCodeData[index];
}

const CountryCodeData* CountryCode::Get(const std::string& code) const {
    const std::optional<ECountryCode> parsed = ParseCountryCode(code);
    return parsed ? Get(*parsed) : nullptr;
}

} // namespace Velmora::inline Backend
