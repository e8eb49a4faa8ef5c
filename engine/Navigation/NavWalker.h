#pragma once

#include <DetourPathCorridor.h>

#include <optional>

#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavTiles.h"

namespace Engine {

/// An agent's place on the mesh and its way ahead, private to this module.
///
/// A chaser's destination changes in every frame, so a search is the last resort. First the end of the old way is
/// dragged along, then the straight line is tried; searches are rationed by the crowd, and a way that has been dragged
/// far is only improved when there is one to spare.
class NavWalker {
public:
    explicit NavWalker(NavMeshAgent& owner);

    NavMeshAgent& agent;
    Vec3 velocity; ///< What it means to do.
    Vec3 progress; ///< What came of that in the last step.

    /// Catches up with whatever has moved the object or changed the mesh. Returns whether it is on the mesh.
    bool Sync();
    bool Warp(const Vec3& point);
    void Leave();
    bool IsSeated() const { return seated; }
    Vec3 Position() const;

    void SetDestination(const Vec3& point);
    void ResetPath();
    void Drive(const Vec3& newVelocity);
    bool HasPath() const { return goal.has_value(); }
    bool IsPending() const { return goal && need == Need::Way; }
    Vec3 Destination() const { return goal ? goal->position : Position(); }
    NavMeshPathStatus Status() const { return status; }
    float RemainingDistance() const;

    const std::optional<OffMeshLinkData>& Link() const { return link; }
    void CompleteLink();

    /// One step: search if it has to and may, choose a velocity, and once the crowd has had its say, move.
    void Plan();
    void Steer(float deltaTime);
    void Advance(const Vec3& offset, float deltaTime);
    void Slide(const Vec3& offset);

    /// Whether it chose its velocity itself in this step, and so may swerve.
    bool IsSteering() const { return !IsZero(heading); }

private:
    enum class Need { Nothing, BetterWay, Way };

    bool Seat(const Vec3& point);
    void Place(const Vec3& point);
    bool DragEnd();
    void Follow(const NavRoute& route);
    Vec3 WantedVelocity(float deltaTime);
    bool EnterLink(dtPolyRef polygon);
    /// A walker pushed by the stick, head-on against an edge that ends close by, at a bridge, a doorway or a post, is
    /// turned round its end, as a player would steer, and keeps to that until it is past; against a long bank or wall
    /// it stays put.
    void Push(const Vec3& wanted);
    /// How far it gets forwards by walking a little along `heading`, and on straight ahead.
    float Headway(const Vec3& heading, const Vec3& forward);
    std::optional<Vec3> WayRoundEdge(const Vec3& from, const Vec3& forward);
    void StepAlong(const Vec3& direction, float length);

    dtPathCorridor corridor;
    std::optional<Vec3> placedAt; ///< Where it last put the object.
    unsigned revision = 0;        ///< Of the mesh, when the corridor was last checked.
    bool seated = false;

    std::optional<NavSpot> goal;
    Vec3 requested;  ///< The destination as it was given.
    Vec3 plannedFor; ///< The goal of the last search.
    Need need = Need::Nothing;
    NavMeshPathStatus status = NavMeshPathStatus::Complete;
    std::optional<OffMeshLinkData> link;

    Vec3 heading;        ///< Where its path leads in this step; zero when it is not following one.
    bool driven = false; ///< The velocity was set from outside, and no path has taken over since.
    bool justDriven = false;

    /// The way round an edge that it took for a push.
    struct Detour {
        Vec3 forward; ///< The push.
        Vec3 heading;
    };
    std::optional<Detour> detour;
};

} // namespace Engine
