/*
 * Keeps both references in one shared record, which each getter and setter reaches through
 * Service.
 */
#include "framework/Core/ServiceLocator.h"

#include "engine/Core/Service.h"

namespace Velmora::inline Core {
namespace {

struct BoundServices {
    Ref<IPlayerIdSource> playerData;
    Ref<Ticker> ticker;
};

} // namespace

const Ref<IPlayerIdSource>& ServiceLocator::GetPlayFabPlayerData() {
    // The reference points into that record, so a caller that holds on to it sees what a later set
    // puts there.
    return Service<BoundServices>().playerData;
}

void ServiceLocator::SetPlayFabPlayerData(Ref<IPlayerIdSource> playerData) {
    Service<BoundServices>().playerData = std::move(playerData);
}

const Ref<Ticker>& ServiceLocator::GetTicker() {
    return Service<BoundServices>().ticker;
}

void ServiceLocator::SetTicker(Ref<Ticker> ticker) {
    Service<BoundServices>().ticker = std::move(ticker);
}

} // namespace Velmora::inline Core
