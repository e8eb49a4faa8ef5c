#pragma once

#include "engine/Scene/Layer.h"
#include "game/Collection/Collections.h"
#include "game/Data/Gacha.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Tutorial/Actions/InstantActions.h"
#include "game/Variables/PlayerVariable.h"
#include "game/Variables/RunVariables.h"

namespace Quorvane2::inline GamePlay {
class ZoneConfig;
}

// The actions that complete as they begin and that change the hero, the profile or the room.
namespace Quorvane2::inline Tutorials {

class TutorialChangeStatAction : public InstantTutorialAction {
public:
    enum class ChangeStatType { Heal, IncreaseEXP, GodMode, Invincible };

private:
    DESCRIBED(TutorialChangeStatAction);
    void Apply() override;

    Ref<PlayPersistentDataSO> dataSO;
    Ref<PlayerVariable> playerVariable;
    ChangeStatType changeStatType = ChangeStatType::Heal;
    float value1 = 0; ///< Hit points, experience, or above 0 for on.
    float value2 = 0;
};

struct PlayerStatsData {
    int health = 0;
};

class TutorialSetPlayerStatAction : public InstantTutorialAction {
    DESCRIBED(TutorialSetPlayerStatAction);
    void Apply() override;

    PlayerStatsData playerStatsData;
    Ref<PlayerVariable> playerVariable;
};

class TutorialForceAddCurrencyAction : public InstantTutorialAction {
    DESCRIBED(TutorialForceAddCurrencyAction);
    void Apply() override;

    Ref<PlayPersistentDataSO> dataSO;
    CurrencyType currencyType{};
    int currencyAmount = 0;
};

/// Fixes the rank of the next pull.
class TutorialForceGachaRankAction : public InstantTutorialAction {
    DESCRIBED(TutorialForceGachaRankAction);
    void Apply() override { gachaGlobalData->SetForceRank(static_cast<int>(targetRank)); }

    Ref<GachaGlobalData> gachaGlobalData;
    EquipmentRank targetRank = EquipmentRank::Common;
};

/// Makes the pickups of one identity collectable at once.
class TutorialForcePickupAction : public InstantTutorialAction {
    DESCRIBED(TutorialForcePickupAction);
    void Apply() override;

    Ref<Identity> pickupIdentity;
    Ref<PickupCollection> pickupCollection;
};

/// Turns the hero to face the enemy that holds `target`.
class TutorialForcePlayerTransformAction : public InstantTutorialAction {
    DESCRIBED(TutorialForcePlayerTransformAction);
    void Apply() override;

    Ref<PlayerVariable> playerVariable;
    Ref<Identity> target;
};

/// Does nothing outside a combat room.
class TutorialSpawnEnemy : public InstantTutorialAction {
    DESCRIBED(TutorialSpawnEnemy);
    void Apply() override;

    Ref<ZoneConfig> zoneConfig;
    Ref<RoomVariable> roomVariable;
    int threatLevel = 0;
    LayerMask spawnMask;
};

} // namespace Quorvane2::inline Tutorials
