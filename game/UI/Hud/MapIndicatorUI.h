#pragma once

#include <vector>

#include "framework/UI/Popups/BasePopup.h"
#include "game/GamePlay/Missions/MissionTask.h"

namespace Quorvane2::inline GamePlay {
class MissionManager;
}
namespace Engine {
class RectTransform;
}

namespace Quorvane2::inline UI {

/// Points the way to the current task: a marker on each of its places, or on the rim of an ellipse for one further off.
class MapIndicatorUI : public BasePopup, public IEventListener<Ref<MissionTask>> {
public:
    MapIndicatorUI() { tick = true; }

    void OnEventRaised(const Ref<MissionTask>& task) override;
    void OnFocusPointsChange(const std::vector<Vec3>& points);
    void Toggle(bool state) { container->SetActive(state); }

    void ListenEvents() override { missionStartEvent->AddListener(this); }
    void Initialize() override;
    void Tick() override;
    void StopListenEvents() override { missionStartEvent->RemoveListener(this); }

protected:
    /// Given a scene object, it points to that as well.
    void BeforeShow(const Any& data) override;

private:
    DESCRIBED(MapIndicatorUI);

    void ShowMarkers(std::size_t count);
    void PlaceMarker(RectTransform& marker, const Vec3& point) const;

    /// Marker i stands for place i. Each has its arrow as its first child, and a label below it. Places beyond their
    /// number are not shown.
    std::vector<Ref<RectTransform>> mainMarkers;
    std::vector<Ref<RectTransform>> sideMarkers; ///< Not moved: only the main markers follow places.
    Ref<MissionTaskBeginEvent> missionStartEvent;
    Ref<CameraVariable> mainCamVariable;
    Ref<RectTransform> mainCanvas;
    Ref<PlayerVariable> playerVariable;
    Ref<SceneObject> container;
    Vec2 ellipseExtents; ///< Half its width and height.

    std::vector<Vec3> _currentFocusPoints;
    Ref<MissionManager> _missionManager;
    Ref<MissionTask> _missionTask;
};

} // namespace Quorvane2::inline UI
