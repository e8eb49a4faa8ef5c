/*
 * Places markers on the canvas for the focus points of the current mission task. A begun task
 * hands over its points and later reports changes to them; each change sets which markers are
 * active, and Tick then moves them as the camera and hero move. Initialize has to find a mission
 * manager, as Tick does nothing without one.
 */
#include "game/UI/Hud/MapIndicatorUI.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/Format.h"
#include "framework/Variables/MediaVariables.h"
#include "game/Actor/Player/Player.h"
#include "game/GamePlay/Missions/MissionManager.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(MapIndicatorUI, BasePopup) {
    FIELD(mainMarkers);
    FIELD(sideMarkers);
    FIELD(missionStartEvent).Default("run/events/task_begun");
    FIELD(mainCamVariable).Default("heroes/controls/main_camera");
    FIELD(mainCanvas).Required();
    FIELD(playerVariable).Default("variables/player");
    FIELD(container).Required();
    FIELD(ellipseExtents);
    METHOD(Toggle);
}

void MapIndicatorUI::Initialize() {
    _missionManager = FindObjectOfType<MissionManager>();
}

void MapIndicatorUI::OnEventRaised(const Ref<MissionTask>& task) {
    // The former task is let go first, so its later changes cannot overwrite the points of the new
    // one.
    if (_missionTask) _missionTask->OnFocusPointsChange.Remove(this, &MapIndicatorUI::OnFocusPointsChange);
    task->OnFocusPointsChange.Add(this, &MapIndicatorUI::OnFocusPointsChange);
    // The points are fetched by hand because the subscription tells only of changes from now on.
    OnFocusPointsChange(task->GetFocusPoints());
    _missionTask = task;
}

void MapIndicatorUI::OnFocusPointsChange(const std::vector<Vec3>& points) {
    _currentFocusPoints = points;
    ShowMarkers(points.size());
    Tick();
}

void MapIndicatorUI::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    const Ref<SceneObject> target = data.As<SceneObject>();
    if (!target) return;
    // This adds to the task's points, and lasts until the next change of focus points replaces the
    // whole list.
    _currentFocusPoints.push_back(target->GetTransform().Position());
    ShowMarkers(_currentFocusPoints.size());
}

void MapIndicatorUI::ShowMarkers(std::size_t count) {
    for (std::size_t index = 0; index < mainMarkers.size(); ++index) {
        mainMarkers[index]->GetSceneObject().SetActive(index < count);
    }
}

void MapIndicatorUI::Tick() {
    if (!_missionManager) return;
    if (_missionManager->IsCompleted()) return ShowMarkers(0);
    for (std::size_t index = 0; index < std::min(mainMarkers.size(), _currentFocusPoints.size()); ++index) {
        PlaceMarker(*mainMarkers[index], _currentFocusPoints[index]);
    }
}

void MapIndicatorUI::PlaceMarker(RectTransform& marker, const Vec3& point) const {
    // Dividing by the size of w keeps what is behind the camera on its own side.
    const Vec4 clip = mainCamVariable->Value()->WorldToClip() * Vec4(point, 1);
    // Clip coordinates over w run from -1 to 1 across the view, so half the canvas size turns them
    // into offsets from its centre.
    const Vec2 onScreen = Vec2(clip) / std::abs(clip.w) * mainCanvas->Size() * 0.5f;
    const float angle = std::atan2(onScreen.y, onScreen.x);
    const Vec2 onRim = ellipseExtents * Vec2(std::cos(angle), std::sin(angle));
    // Squared lengths are compared, which needs no root. With extents of 500 by 300, an offset of
    // (300, 400) gives the rim point (300, 240). The offset is longer, so the marker goes to the
    // rim and its arrow turns to about 53 degrees.
    const bool inside = glm::dot(onScreen, onScreen) <= glm::dot(onRim, onRim);
    marker.SetAnchoredPosition(inside ? onScreen : onRim);

    Transform& arrow = marker.GetChild(0);
    arrow.GetSceneObject().SetActive(!inside);
    arrow.SetLocalEulerAngles({0, 0, angle * RadToDeg});

    const Ref<Player> hero = playerVariable->Value();
    Label* distance = marker.GetComponentInChildren<Label>(Inactive::Include);
    if (hero && distance) distance->SetText(Format("{0}m", RoundToInt(Distance(hero->Position(), point))));
}

} // namespace Quorvane2::inline UI
