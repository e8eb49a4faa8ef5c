#pragma once

#include "framework/Variables/BaseVariable.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Actors {
class AIEnemy;
}
namespace Quorvane2::inline GamePlay {
class BaseRoom;
class MissionConfigData;
class MissionManager;
} // namespace Quorvane2::inline GamePlay

// Whoever uses one of these also includes the class that it holds, whose source file describes the variable.

namespace Quorvane2::inline Variables {

class BossVariable : public BaseVariable<Ref<AIEnemy>> {};
class RoomVariable : public BaseVariable<Ref<BaseRoom>> {};
class MissionManagerVariable : public BaseVariable<Ref<MissionManager>> {};

/// Keeps its value when the asset is loaded again.
class SelectedMissionVariable : public BaseVariable<Ref<MissionConfigData>> {
public:
    void OnAssetLoaded() override {}
};

} // namespace Quorvane2::inline Variables
