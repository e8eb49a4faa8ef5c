/*
 * Turns world positions into markers on the minimap. The base class runs the update: it asks a
 * subclass for points through UpdateFocusPoints, matches them with pooled markers, and offers
 * hooks for each placed point and for the finished pass. Subclasses differ in their source of
 * points and in what triggers them, be it each frame, an interval or a changed list. SetUp has to
 * come first, since positions are scaled by the image size it stores.
 */
#include "game/UI/Hud/MinimapMarkers.h"

#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Compute.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Material.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/Scene.h"
#include "framework/Core/Identity.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Actor/Enemy/AIEnemy.h"
#include "game/Actor/Player/Player.h"
#include "game/Collection/Collections.h"
#include "game/GamePlay/Chests/ChestInteractables.h"
#include "game/GamePlay/Chests/ChestManager.h"
#include "game/GamePlay/Missions/MissionManager.h"
#include "game/GamePlay/Rooms/Room.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(MinimapMarkerGroup, BaseMono) {
    FIELD(roomVariable).Default("run/state/room");
    FIELD(markerTemplate).Required();
    FIELD(syncRotation);
    METHOD(UpdateMarkers);
}

void MinimapMarkerGroup::SetUp(RawImage& targetImage) {
    // This is a copy, so SetUp must run again if the image changes size.
    _targetImgSize = RectTransform::Of(targetImage).Size();
    setup = true;
}

Vec2 MinimapMarkerGroup::ConvertWorldToCanvasPos(const Vec3& worldPos, Vec2& normalizedPos) const {
    normalizedPos = Vec2(0);
    const auto* room = dynamic_cast<const Room*>(roomVariable->Value().Get());
    if (room && room->GetMapBound().mapPivotPoint) {
        const MapBound& map = room->GetMapBound();
        const Vec3 offset = worldPos - map.mapPivotPoint->Position();
        // Height is ignored. With a bound of (100, 50), an offset of 30 in x and 10 in z becomes
        // (0.3, 0.2), which on an image of 500 by 250 is (150, 50). Without a room or pivot the
        // result is (0, 0).
        normalizedPos = Vec2(offset.x, offset.z) / map.bound;
    }
    return normalizedPos * _targetImgSize;
}

void MinimapMarkerGroup::UpdateMarkers() {
    activeFocusPoints.clear();
    activeRotations.clear();
    // False leaves the present markers as they are, while true with an empty list removes them
    // all.
    if (!UpdateFocusPoints(activeFocusPoints, activeRotations)) return;

    for (std::size_t index = 0; index < activeFocusPoints.size(); ++index) {
        // Marker i serves point i. The index grows by one per turn, so one new marker at a time is
        // enough to keep up.
        if (index == activeMarkerQueue.size()) {
            activeMarkerQueue.emplace_back(pools->Spawn(markerTemplate, &GetTransform()));
        }
        RectTransform* marker = activeMarkerQueue[index].Get();
        if (!marker) return;

        Vec2 normalized;
        marker->SetAnchoredPosition(ConvertWorldToCanvasPos(activeFocusPoints[index], normalized));
        HandleNormalizedPosition(normalized);
        marker->GetSceneObject().SetActive(true);
        if (syncRotation && index < activeRotations.size()) {
            // The x and y angles are kept and just the turn within the canvas is replaced.
            marker->SetLocalEulerAngles({Vec2(marker->LocalEulerAngles()), activeRotations[index]});
        }
    }
    // Surplus markers go from the back, so those still in use keep their index.
    for (; activeMarkerQueue.size() > activeFocusPoints.size(); activeMarkerQueue.pop_back()) {
        pools->Despawn(Ref<Component>(activeMarkerQueue.back()));
    }
    PostProcessMarkers();
}

ENGINE_TYPE(PlayerMarkerGroup, MinimapMarkerGroup) {
    FIELD(playerVariable).Default("variables/player");
    FIELD(discoveryMapWriter).Required();
    FIELD(discoveryMapTexture);
    FIELD(discoveryMapScale);
    FIELD(coverLength);
}

void PlayerMarkerGroup::SetUp(RawImage& targetImage) {
    // The base call comes first because the mask's size is worked out from the stored image size.
    MinimapMarkerGroup::SetUp(targetImage);
    // An existing mask is kept, so what the hero has uncovered is still there when the map is
    // opened again.
    if (!discoveryMapTexture) CreateMaskTexture();
    if (!discoveryMapTexture) return;
    Ref<Material>(targetImage.GetMaterial())->values.SetTexture("_MaskTex", discoveryMapTexture);
}

void PlayerMarkerGroup::CreateMaskTexture() {
    // A depth of 1 bit is asked for, which the smallest depth buffer gives.
    constexpr DepthFormat MaskDepth = DepthFormat::Depth16;
    constexpr ColorFormat MaskFormat = RenderTexture::DefaultFormat;
    // Without support for compute shaders or random writes no mask is made, and the later steps
    // that need it are skipped.
    if (!Graphics::SupportsComputeShaders() || !Graphics::SupportsRandomWrite(MaskFormat)) return;
    const Vec2 size = _targetImgSize * discoveryMapScale;
    discoveryMapTexture = New<RenderTexture>(Vec2Int(ToInt(size.x), ToInt(size.y)), MaskFormat, MaskDepth);
    discoveryMapWriter->values.SetTexture("target", discoveryMapTexture);
}

void PlayerMarkerGroup::Tick() {
    if (setup) UpdateMarkers();
}

bool PlayerMarkerGroup::UpdateFocusPoints(std::vector<Vec3>& focusPoints, std::vector<float>& rotations) {
    if (const Ref<Player> hero = playerVariable->Value()) {
        focusPoints.push_back(hero->Position());
        // The yaw is negated for the canvas: a hero at 90 degrees gets a marker turned by -90.
        // With no hero the list stays empty and the marker is returned to the pools.
        rotations.push_back(-hero->GetTransform().EulerAngles().y);
    }
    return true;
}

void PlayerMarkerGroup::HandleNormalizedPosition(Vec2 normalizedPosition) {
    if (!discoveryMapTexture) return;
    constexpr float GroupSide = 8;
    const Vec2 size(discoveryMapTexture->Size());
    discoveryMapWriter->values.SetVector("playerPos", {normalizedPosition * size, 0, 0});
    discoveryMapWriter->values.SetFloat("maxLength", coverLength);
    // Rounding up includes the texels beyond the last full group of 8: a mask of 200 by 150 is
    // dispatched as 25 by 19 groups, where 18 would miss the last six rows.
    discoveryMapWriter->Dispatch(CeilToInt(size.x / GroupSide), CeilToInt(size.y / GroupSide));
}

void PlayerMarkerGroup::OnDestroyed() {
    MinimapMarkerGroup::OnDestroyed();
    // The texture's graphics memory is released here explicitly, and the reference is then
    // dropped.
    if (discoveryMapTexture) discoveryMapTexture->Release();
    discoveryMapTexture = nullptr;
}

ENGINE_TYPE(EnemyMarkerGroup, MinimapMarkerGroup) {
    FIELD(animateDuration).AtLeast(0);
    FIELD(interval).AtLeast(0);
    FIELD(enemyCollection).Required();
    FIELD(markerMaterial).Required();
}

void EnemyMarkerGroup::DoEnable() {
    _currentRoom = FindObjectOfType<Room>();
    StartRoutine(IEUpdate());
}

Routine EnemyMarkerGroup::IEUpdate() {
    for (;;) {
        // The wait comes before the update, so the routine's first refresh is one interval after
        // the group is enabled.
        co_await WaitSeconds(interval);
        if (setup) UpdateMarkers();
    }
}

bool EnemyMarkerGroup::UpdateFocusPoints(std::vector<Vec3>& focusPoints, std::vector<float>& /*rotations*/) {
    // Returning true with no points clears the enemy markers when there is no room.
    if (!_currentRoom) return true;
    for (const Ref<IAIEnemy>& each : enemyCollection->List()) {
        if (const Ref<Actor> enemy = each.As<Actor>()) focusPoints.push_back(enemy->Position());
    }
    return true;
}

void EnemyMarkerGroup::PostProcessMarkers() {
    // The running fade is stopped first, or two routines would write different opacities to the
    // same material.
    StopRoutine(fade);
    fade = StartRoutine(IEFade());
}

Routine EnemyMarkerGroup::IEFade() {
    // With a duration of 2 seconds, the opacity is 0.75 after half a second. A duration of 0 gives
    // 0/0, which is not less than 1, so the loop ends at once and the opacity stays as it was.
    for (float elapsed = 0; elapsed / animateDuration < 1; elapsed += Time::DeltaTime()) {
        markerMaterial->values.SetFloat("_Opacity", 1 - elapsed / animateDuration);
        co_await NextFrame();
    }
}

ENGINE_TYPE(ChestMarkerGroup, MinimapMarkerGroup) {
    FIELD(chestManager).Required();
}

void ChestMarkerGroup::ListenEvents() {
    // Chest markers are refreshed by this event rather than by a timer, and StopListenEvents must
    // remove the same pair of object and method.
    chestManager->OnChestListChanged.Add(this, &ChestMarkerGroup::UpdateMarkers);
}

void ChestMarkerGroup::StopListenEvents() {
    chestManager->OnChestListChanged.Remove(this, &ChestMarkerGroup::UpdateMarkers);
}

bool ChestMarkerGroup::UpdateFocusPoints(std::vector<Vec3>& focusPoints, std::vector<float>& /*rotations*/) {
    for (const Ref<BaseChestInteractable>& chest : chestManager->ChestList()) {
        // Empty entries are skipped, so marker numbers need not match positions in the chest list.
        if (chest) focusPoints.push_back(chest->GetTransform().Position());
    }
    return true;
}

ENGINE_TYPE(MissionMarkerGroup, MinimapMarkerGroup) {
    FIELD(taskBeginEvent).Default("run/events/task_begun");
}

bool MissionMarkerGroup::UpdateFocusPoints(std::vector<Vec3>& focusPoints, std::vector<float>& /*rotations*/) {
    const MissionManager* mission = FindObjectOfType<MissionManager>();
    if (mission) focusPoints = mission->CurrentTask().GetFocusPoints();
    // Without a mission manager the result is false, which keeps the markers from the last update
    // in place.
    return mission != nullptr;
}

ENGINE_TYPE(ActorTrackMarkerGroup, MissionMarkerGroup) {
    FIELD(targetIdentites);
}

bool ActorTrackMarkerGroup::UpdateFocusPoints(std::vector<Vec3>& focusPoints, std::vector<float>& /*rotations*/) {
    for (const Ref<Identity>& target : targetIdentites) {
        const Actor* actor = target ? dynamic_cast<const Actor*>(target->Value().Get()) : nullptr;
        // A target that is dead or not an actor adds no point. As the result is true even when
        // none is left, the last marker disappears with its actor.
        if (actor && actor->Alive()) focusPoints.push_back(actor->Position());
    }
    return true;
}

} // namespace Quorvane2::inline UI
