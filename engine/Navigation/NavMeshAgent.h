#pragma once

#include <memory>

#include "engine/Navigation/NavMesh.h"
#include "engine/Scene/Transform.h"

namespace Engine {

class NavMeshLink;
class NavWalker;

enum class ObstacleAvoidance { None, LowQuality };

/// The link that an agent is on, with its ends in the order of crossing.
struct OffMeshLinkData {
    Vec3 startPos;
    Vec3 endPos;
    Ref<NavMeshLink> owner;
};

/// Walks its object over the navigation mesh, after the frame's updates and routines. While it is disabled the object
/// is free; once it is enabled, or the object's position is set, its next call or step seats it on the nearest point of
/// the mesh within 5 m. Every call is harmless while it is disabled or off the mesh.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float acceleration = 8;     ///< Metres a second, each second.
    float angularSpeed = 120;   ///< Degrees a second.
    bool updateRotation = true; ///< Whether it turns to face along its path.
    float stoppingDistance = 0;
    float radius = 0.5f;  ///< Towards other agents. All keep the same half metre from walls.
    float baseOffset = 0; ///< The object's height above the mesh.
    ObstacleAvoidance obstacleAvoidance = ObstacleAvoidance::LowQuality;
    int avoidancePriority = 50; ///< It yields to agents of the same or a lower number. 0 never yields; above 99 is 99.
    bool autoTraverseOffMeshLink = true;

    /// Cheap enough to call in every frame. Returns whether the agent is on the mesh.
    bool SetDestination(const Vec3& target);

    /// Where it was last sent, moved onto the mesh; its own position when it has no path.
    Vec3 Destination() const;
    void ResetPath();
    bool HasPath() const;

    /// True while it waits its turn for a search, which only happens when very many ask in one frame.
    bool PathPending() const;
    NavMeshPathStatus PathStatus() const;

    /// Along the path; 0 with none, and infinite while it is pending.
    float RemainingDistance() const;

    /// A velocity that is set holds for the next step. With no path it goes on holding, sliding along the mesh's edges.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);

    /// Slides over the mesh at once, as far as its edges allow.
    void Move(const Vec3& offset);

    /// Goes straight to the mesh near `position`, stopped and with no path. With no mesh there it goes to `position`
    /// itself and returns false.
    bool Warp(const Vec3& position);
    bool IsOnNavMesh() const;

    /// On a link that it does not cross by itself, its object is free until `CompleteOffMeshLink` puts it at the end.
    bool IsOnOffMeshLink() const;
    OffMeshLinkData CurrentOffMeshLinkData() const;
    void CompleteOffMeshLink();

    void Validate(Validation& check) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<NavWalker> walker;
};

} // namespace Engine
