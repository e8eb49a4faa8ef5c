#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Content/ContentNode.h"
#include "engine/Navigation/ScopedNavGeometry.h"
#include "engine/Scene/Component.h"
#include "game/Namespaces.h"

namespace Engine {
class Validation;
}

namespace Quorvane2::inline GamePlay {

class Room;
class RoomCheck;
class ZoneConfig;

/// For a component of a mission's scene that can make the mission impossible to win.
class IRoomChecked {
public:
    virtual void CheckIn(RoomCheck& room) const = 0;

protected:
    ~IRoomChecked() = default;
};

/// The content check of a mission's scene as a whole. While it lives, the level's navigation mesh is in place.
class RoomCheck {
public:
    /// Metres by which something that stands on the navigation mesh may miss it.
    static constexpr float OnTheSpot = 0.5f;

    RoomCheck(const Room& room, Validation& check);

    /// Checks the room's zones, and has every `IRoomChecked` of the scene check itself.
    void Run();

    /// Reports "`who`: `message`" unless `holds`.
    void Require(bool holds, const Object& who, const std::string& message);

    /// The navigation mesh must come within `reach` metres of the object.
    void RequireOnFloor(const Component& target, float reach = OnTheSpot, const Vec3& offset = {});

    /// For the zones among which a task or a wave chooses, and whose enemies it waits for.
    void RequireOwnZones(const Component& owner, const std::vector<Ref<ZoneConfig>>& zones);

    /// The room itself must spawn enemies under that index.
    void RequireNaturalZone(const Component& owner, int zoneIndex);

private:
    void AddSubMapFloors();
    void CheckZones();
    void RequireOnFloor(const Object& who, const Vec3& point, float reach);

    /// Where the author put `who`: the mark or the shape that places it, or else the room.
    ContentPlace PlaceOf(const Object& who) const;

    const Room& room;
    Validation& check;
    SceneObject& scene;
    std::optional<ScopedNavGeometry> floor;                       ///< None in a scene without a terrain.
    std::vector<std::unique_ptr<ScopedNavGeometry>> subMapFloors; ///< Of the sub-maps that its gates lead to.
    std::vector<Ref<ZoneConfig>> ownedZones;
};

} // namespace Quorvane2::inline GamePlay
