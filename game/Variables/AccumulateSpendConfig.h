#pragma once

#include <cstdint>

#include "framework/Variables/BaseVariable.h"
#include "framework/Variables/BaseVariableListener.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Variables {

struct AccumulateSpendData {
    std::int64_t lastDayReset = 0;
    int spentToday = 0;
};

/// A price that rises each time it is paid on the same day.
class AccumulateSpendConfig : public BaseVariable<AccumulateSpendData> {
public:
    /// Reads the saved count, and starts it again on a later day.
    void Load();

    /// The price now.
    int GetValue(int baseValue) const;
    void OnSpent();

    void Save(bool write) override;

private:
    DESCRIBED(AccumulateSpendConfig);

    float incremental = 0; ///< Of the base price, for each earlier spend.
    AccumulateSpendData today;
};

class AccumulateSpendConfigListener : public BaseVariableListener<AccumulateSpendConfig> {};
using AccumulateSpendConfigResponse = BaseEventResponse<AccumulateSpendData>;

} // namespace Quorvane2::inline Variables
