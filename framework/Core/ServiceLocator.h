#pragma once

#include <string>

#include "engine/Core/Ref.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Core {

class Ticker;

/// What the save needs of the backend's player-data service.
class IPlayerIdSource {
public:
    /// Empty while nobody is logged in.
    virtual std::string PlayerId() const = 0;

protected:
    ~IPlayerIdSource() = default;
};

/// For code that holds no asset reference. Both services are empty until start-up has bound them.
namespace ServiceLocator {

const Ref<IPlayerIdSource>& GetPlayFabPlayerData();
void SetPlayFabPlayerData(Ref<IPlayerIdSource> playerData);

const Ref<Ticker>& GetTicker();
void SetTicker(Ref<Ticker> ticker);

} // namespace ServiceLocator
} // namespace Velmora::inline Core
