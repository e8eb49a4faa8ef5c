/*
 * Registers the banner positions and the mediation type for reflection, and builds the record of a
 * paid impression.
 */
#include "framework/Ads/AbstractMediation.h"

#include "engine/Reflection/Describe.h"

namespace Velmora::inline Advertising {

ENGINE_ENUM(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center);
ENGINE_TYPE(AbstractMediation, BaseSO) {}

// The mediation's name comes from the argument, not from `advert.mediation`. The currency is fixed
// because `AdInfo::revenue` is in US dollars.
Ref<Dictionary> AbstractMediation::RevenueRecord(const std::string& mediationName, const AdInfo& advert) {
    return Dictionary::Of({{"mediation", mediationName},
                           {"network", advert.network},
                           {"placement", advert.placement},
                           {"unit", advert.unit},
                           {"adFormat", advert.format},
                           {"revenue", advert.revenue},
                           {"currency", "USD"}});
}

} // namespace Velmora::inline Advertising
