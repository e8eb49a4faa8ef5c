#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/GamePlay/Missions/MissionTask.h"
#include "game/Variables/RunVariables.h"

namespace Engine {
class ComputeProgram;
class Material;
class RawImage;
class RectTransform;
class RenderTexture;
} // namespace Engine
namespace Quorvane2 {
inline namespace Collections {
class AICollection;
}
inline namespace GamePlay {
class ChestManager;
class Room;
} // namespace GamePlay
} // namespace Quorvane2

namespace Quorvane2::inline UI {

/// The pooled markers of one kind. They are placed from the map's bottom left corner, and are not kept inside it.
class MinimapMarkerGroup : public BaseMono {
public:
    virtual void SetUp(RawImage& targetImage);
    void UpdateMarkers();

    /// `normalizedPos` runs from 0 to 1 across the map. Both are zero outside a room that has bounds.
    Vec2 ConvertWorldToCanvasPos(const Vec3& worldPos, Vec2& normalizedPos) const;

protected:
    MinimapMarkerGroup() = default;

    /// Fills the empty lists: a place for each marker and, if they turn, its degrees. False leaves them as they are.
    virtual bool UpdateFocusPoints(std::vector<Vec3>& focusPoints, std::vector<float>& rotations) = 0;
    virtual void HandleNormalizedPosition(Vec2 /*normalizedPosition*/) {}
    virtual void PostProcessMarkers() {}

    Vec2 _targetImgSize;
    bool setup = false;

private:
    DESCRIBED(MinimapMarkerGroup);

    Ref<RoomVariable> roomVariable;
    Ref<RectTransform> markerTemplate;
    bool syncRotation = false;

    std::vector<Ref<RectTransform>> activeMarkerQueue;
    std::vector<Vec3> activeFocusPoints; ///< These two are only kept for their memory.
    std::vector<float> activeRotations;
};

/// The hero's arrow. It also uncovers the map around it, where there is a graphics device to do so.
class PlayerMarkerGroup : public MinimapMarkerGroup {
public:
    PlayerMarkerGroup() { tick = true; }

    void SetUp(RawImage& targetImage) override;
    void CreateMaskTexture();

    void Tick() override;

protected:
    bool UpdateFocusPoints(std::vector<Vec3>& focusPoints, std::vector<float>& rotations) override;
    void HandleNormalizedPosition(Vec2 normalizedPosition) override;
    void OnDestroyed() override;

private:
    DESCRIBED(PlayerMarkerGroup);

    Ref<PlayerVariable> playerVariable;
    Ref<ComputeProgram> discoveryMapWriter;
    Ref<RenderTexture> discoveryMapTexture; ///< Made when first needed.
    float discoveryMapScale = 1;            ///< Its texels to a unit of the map's image.
    float coverLength = 0;                  ///< How far the hero sees, in those texels.
};

/// Enemies show up like blips on a radar: all at once every `interval`, and then they fade.
class EnemyMarkerGroup : public MinimapMarkerGroup {
public:
    void DoEnable() override;
    void DoDisable() override { StopAllRoutines(); }

protected:
    bool UpdateFocusPoints(std::vector<Vec3>& focusPoints, std::vector<float>& rotations) override;
    void PostProcessMarkers() override;

private:
    DESCRIBED(EnemyMarkerGroup);

    Routine IEUpdate();
    Routine IEFade();

    float animateDuration = 0;
    float interval = 0;
    Ref<AICollection> enemyCollection;
    Ref<Material> markerMaterial;

    Ref<Room> _currentRoom;
    RoutineHandle fade;
};

class ChestMarkerGroup : public MinimapMarkerGroup {
public:
    void ListenEvents() override;
    void StopListenEvents() override;

protected:
    bool UpdateFocusPoints(std::vector<Vec3>& focusPoints, std::vector<float>& rotations) override;

private:
    DESCRIBED(ChestMarkerGroup);

    Ref<ChestManager> chestManager;
};

/// Where the current task pointed when it began.
class MissionMarkerGroup : public MinimapMarkerGroup, public IEventListener<Ref<MissionTask>> {
public:
    void OnEventRaised(const Ref<MissionTask>& /*data*/) override { UpdateMarkers(); }

    void ListenEvents() override { taskBeginEvent->AddListener(this); }
    void StopListenEvents() override { taskBeginEvent->RemoveListener(this); }

protected:
    bool UpdateFocusPoints(std::vector<Vec3>& focusPoints, std::vector<float>& rotations) override;

private:
    DESCRIBED(MissionMarkerGroup);

    Ref<MissionTaskBeginEvent> taskBeginEvent;
};

/// Follows the living actors that its identities name.
class ActorTrackMarkerGroup : public MissionMarkerGroup {
public:
    ActorTrackMarkerGroup() { tick = true; }

    void Tick() override { UpdateMarkers(); }

protected:
    bool UpdateFocusPoints(std::vector<Vec3>& focusPoints, std::vector<float>& rotations) override;

private:
    DESCRIBED(ActorTrackMarkerGroup);

    std::vector<Ref<Identity>> targetIdentites;
};

} // namespace Quorvane2::inline UI
