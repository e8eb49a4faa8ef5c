#include "engine/Navigation/NavWalker.h"

#include <algorithm>
#include <array>

#include "engine/Core/Service.h"
#include "engine/Navigation/NavMeshLink.h"
#include "engine/Navigation/NavWorld.h"

namespace Engine {
namespace {

constexpr int CorridorPolygons = 2 * NavTiles::MaxRoutePolygons;
constexpr float DestinationSnapDistance = 50;
constexpr float ShortcutRange = 2;
constexpr float LongestDrag = 2; ///< How far a goal may move before its way is looked at again.

NavTiles& CurrentTiles() {
    return Service<NavWorld>().Tiles();
}

Vec3 FromDetour(const float* point) {
    return {point[0], point[1], point[2]};
}

float LengthOf(std::span<const Vec3> corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace

NavWalker::NavWalker(NavMeshAgent& owner) : agent(owner) {
    corridor.init(CorridorPolygons);
}

Vec3 NavWalker::Position() const {
    return seated ? FromDetour(corridor.getPos()) : agent.GetTransform().Position();
}

bool NavWalker::Sync() {
    if (!agent.IsActiveAndEnabled()) return false;
    if (link) return true;
    NavTiles& tiles = CurrentTiles();
    const Vec3 position = agent.GetTransform().Position();
    if (!placedAt || SqrLength(position - *placedAt) > 1e-8f) return Seat(position - Axis::Up * agent.baseOffset);
    if (revision == tiles.Revision()) return seated;

    // A partial way is given up too: what barred it may be gone.
    revision = tiles.Revision();
    if (seated && status == NavMeshPathStatus::Complete && need == Need::Nothing &&
        corridor.isValid(CorridorPolygons, &tiles.Query(), &tiles.AnyArea()))
        return true;
    return Seat(position - Axis::Up * agent.baseOffset);
}

bool NavWalker::Seat(const Vec3& point) {
    NavTiles& tiles = CurrentTiles();
    const std::optional<NavSpot> spot = tiles.Nearest(point, NavTiles::SnapDistance);
    revision = tiles.Revision();
    seated = spot.has_value();
    Place(spot ? spot->position : point);
    if (spot) corridor.reset(spot->polygon, &spot->position.x);

    const bool wasGoing = std::exchange(goal, std::nullopt).has_value();
    if (seated && wasGoing) SetDestination(requested);
    return seated;
}

void NavWalker::Place(const Vec3& point) {
    agent.GetTransform().SetPosition(point + Axis::Up * agent.baseOffset);
    placedAt = agent.GetTransform().Position();
}

bool NavWalker::Warp(const Vec3& point) {
    Leave();
    if (agent.IsActiveAndEnabled()) return Seat(point);
    agent.GetTransform().SetPosition(point);
    return false;
}

void NavWalker::Leave() {
    detour.reset();
    seated = false;
    placedAt.reset();
    link.reset();
    ResetPath();
    Drive({});
}

void NavWalker::ResetPath() {
    goal.reset();
    need = Need::Nothing;
    status = NavMeshPathStatus::Complete;
    if (!seated) return;
    const Vec3 position = Position();
    corridor.reset(corridor.getFirstPoly(), &position.x);
}

void NavWalker::Drive(const Vec3& newVelocity) {
    velocity = std::isfinite(SqrLength(newVelocity)) ? Flat(newVelocity) : Vec3();
    driven = true;
    justDriven = !IsZero(velocity);
}

void NavWalker::SetDestination(const Vec3& point) {
    if (goal && point == requested) return;
    NavTiles& tiles = CurrentTiles();
    const bool hadWay = goal && need != Need::Way;
    requested = point;
    goal = tiles.Nearest(point, DestinationSnapDistance);
    if (!goal) {
        ResetPath();
        status = NavMeshPathStatus::Invalid;
        return;
    }

    const bool goalDrifted = Distance(goal->position, plannedFor) > LongestDrag;
    if (hadWay && !link && (status == NavMeshPathStatus::Partial ? !goalDrifted : DragEnd())) {
        if (goalDrifted) need = Need::BetterWay;
        return;
    }
    need = Need::Way;
    Plan();
}

bool NavWalker::DragEnd() {
    NavTiles& tiles = CurrentTiles();
    // Detour does not guard the corridor's length against a drag, which adds up to 16 polygons.
    if (Distance(FromDetour(corridor.getTarget()), goal->position) > LongestDrag ||
        corridor.getPathCount() > CorridorPolygons - 16)
        return false;
    corridor.moveTargetPosition(&goal->position.x, &tiles.Query(), &tiles.AnyArea());
    return Length(Flat(FromDetour(corridor.getTarget()) - goal->position)) < 0.01f;
}

void NavWalker::Plan() {
    if (need == Need::Nothing || link) return;
    NavTiles& tiles = CurrentTiles();
    const NavSpot here{corridor.getFirstPoly(), Position()};
    if (const auto straight = tiles.StraightRoute(here, *goal))
        Follow(*straight);
    else if (Service<NavWorld>().Crowd().TakeSearch(need == Need::Way))
        Follow(tiles.Search(here, *goal, NavMesh::AllAreas));
}

void NavWalker::Follow(const NavRoute& route) {
    corridor.setCorridor(&route.end.x, route.polygons.data(), int(route.polygons.size()));
    status = route.complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    plannedFor = goal->position;
    need = Need::Nothing;
}

float NavWalker::RemainingDistance() const {
    if (!goal) return 0;
    if (IsPending()) return Infinity;
    const float onLink = link ? Distance(agent.GetTransform().Position(), link->endPos) : 0;
    return onLink + LengthOf(CurrentTiles().Corners(Position(), FromDetour(corridor.getTarget()),
                                                    {corridor.getPath(), size_t(corridor.getPathCount())}));
}

void NavWalker::Steer(float deltaTime) {
    heading = {};
    if (std::exchange(justDriven, false) || link || (driven && !goal)) return;
    driven = false;
    const Vec3 wanted = goal ? WantedVelocity(deltaTime) : Vec3();
    velocity = MoveTowards(velocity, wanted, agent.acceleration * deltaTime);
    // Its brakes are as strong as they have to be, so that it neither overshoots nor circles its goal.
    if (goal) velocity = ClampLength(velocity, Length(wanted));
}

Vec3 NavWalker::WantedVelocity(float deltaTime) {
    constexpr int LookAhead = 3;
    std::array<Vec3, LookAhead + 1> points{Position()};
    std::array<unsigned char, LookAhead> flags{};
    std::array<dtPolyRef, LookAhead> polygons{};
    NavTiles& tiles = CurrentTiles();
    const int count =
        corridor.findCorners(&points[1].x, flags.data(), polygons.data(), LookAhead, &tiles.Query(), &tiles.AnyArea());
    if (count == 0) return {};

    const size_t last = size_t(count - 1);
    const float ahead = LengthOf(std::span(points).first(last + 2));
    if (flags[last] & DT_STRAIGHTPATH_OFFMESH_CONNECTION && ahead < std::max(0.3f, 2 * agent.speed * deltaTime) &&
        EnterLink(polygons[last]))
        return {};

    // A search also bends at the corners of polygons in the open. Near one, or just past it, there may be a shorter
    // way.
    const Vec3 toCorner = Flat(points[1] - points[0]);
    if (count > 1 && Length(toCorner) < ShortcutRange && !(flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) {
        corridor.optimizePathVisibility(&points[2].x, Distance(points[0], points[2]), &tiles.Query(), &tiles.AnyArea());
        if (Dot(toCorner, velocity) < 0 && need == Need::Nothing) need = Need::BetterWay;
    }

    float speed = std::max(agent.speed, 0.0f);
    if (flags[last] & DT_STRAIGHTPATH_END) {
        // It aims a hair inside the stopping distance, so that "within it" comes true.
        const float left = ahead - std::max(agent.stoppingDistance - 0.01f, 0.0f);
        if (left < 1e-3f) return {};
        speed = std::min({speed, std::sqrt(2 * std::max(agent.acceleration, 0.0f) * left), left / deltaTime});
    }
    heading = Normalized(toCorner);
    return heading * speed;
}

bool NavWalker::EnterLink(dtPolyRef polygon) {
    NavTiles& tiles = CurrentTiles();
    std::array<dtPolyRef, 2> crossed{};
    OffMeshLinkData data;
    if (!corridor.moveOverOffmeshConnection(polygon, crossed.data(), &data.startPos.x, &data.endPos.x, &tiles.Query()))
        return false;
    const NavSourceId source = tiles.Mesh().getOffMeshConnectionByRef(polygon)->userId;
    data.owner = dynamic_cast<NavMeshLink*>(Service<NavWorld>().FindSource(source));
    link = data;
    return true;
}

void NavWalker::CompleteLink() {
    if (link) Place(std::exchange(link, std::nullopt)->endPos);
}

void NavWalker::Advance(const Vec3& offset, float deltaTime) {
    Transform& transform = agent.GetTransform();
    if (!link) {
        const Vec3 from = Position();
        Slide(offset);
        progress = (Position() - from) / deltaTime;
    } else if (agent.autoTraverseOffMeshLink) {
        const Vec3 from = transform.Position() - Axis::Up * agent.baseOffset;
        const Vec3 to = MoveTowards(from, link->endPos, agent.speed * deltaTime);
        heading = Normalized(Flat(link->endPos - link->startPos));
        Place(to);
        if (to == link->endPos) CompleteLink();
    }
    if (agent.updateRotation && IsSteering())
        transform.SetRotation(
            RotateTowards(transform.Rotation(), LookRotation(heading), agent.angularSpeed * deltaTime));
}

void NavWalker::Slide(const Vec3& offset) {
    // Detour only slides over a few polygons at a time.
    constexpr float LongestStep = 1;
    constexpr float LongestSlide = 100;
    const float length = Length(Flat(offset));
    if (link || !(length > TinyLength && length < LongestSlide)) return;
    if (!goal && length <= LongestStep) {
        Push(Flat(offset));
    } else {
        detour.reset();
        NavTiles& tiles = CurrentTiles();
        const int steps = CeilToInt(length / LongestStep);
        for (int step = 0; step < steps; ++step) {
            const Vec3 to = Position() + Flat(offset) / float(steps);
            corridor.movePosition(&to.x, &tiles.Query(), &tiles.AnyArea());
        }
    }
    Place(Position());
    // With no goal the corridor would record the whole walk, as the way back.
    if (!goal && corridor.getPathCount() > 1) ResetPath();
    if (goal && corridor.getPathCount() > CorridorPolygons - 32) Seat(Position());
}

namespace {

constexpr float EdgeLookAhead = 1; ///< Metres: how far a pushed walker feels its way, ahead and round an edge.
constexpr float EdgeBeyond = 0.5f; ///< Metres walked on from there, straight ahead.

} // namespace

void NavWalker::Push(const Vec3& wanted) {
    constexpr float Free = 0.9f;      ///< Of the step, forwards: less is a push against an edge.
    constexpr float SameWay = 0.985f; ///< The cosine within which the push is the one that a detour was for.
    const float length = Length(wanted);
    const Vec3 forward = wanted / length;
    const Vec3 from = Position();
    if (detour && Dot(detour->forward, forward) > SameWay) {
        // Once round the end, or turned back by something else, it walks as it is pushed again.
        StepAlong(detour->heading, length);
        if (Dot(Position() - from, detour->heading) < length / 2 || Headway(forward, forward) >= EdgeLookAhead / 2)
            detour.reset();
        return;
    }
    detour.reset();
    NavTiles& tiles = CurrentTiles();
    const Vec3 to = from + wanted;
    corridor.movePosition(&to.x, &tiles.Query(), &tiles.AnyArea());
    if (Dot(Position() - from, forward) >= Free * length) return;
    const float left = length - Length(Flat(Position() - from));
    if (const std::optional<Vec3> heading = WayRoundEdge(from, forward)) {
        detour = Detour{forward, *heading};
        return StepAlong(*heading, left);
    }
    StepAlong(forward, left);
}

float NavWalker::Headway(const Vec3& heading, const Vec3& forward) {
    NavTiles& tiles = CurrentTiles();
    const Vec3 here = Position();
    const NavSpot turned = tiles.Glide({corridor.getFirstPoly(), here}, here + heading * EdgeLookAhead);
    return Dot(tiles.Glide(turned, turned.position + forward * EdgeBeyond).position - here, forward);
}

std::optional<Vec3> NavWalker::WayRoundEdge(const Vec3& from, const Vec3& forward) {
    constexpr float TurnStep = 15; ///< Degrees.
    constexpr float MostTurn = 75;
    // Where the edge lets it slide on, it keeps its way; against a long bank or wall no small turn helps either.
    const float ahead = Headway(forward, forward);
    if (ahead >= EdgeLookAhead / 2) return {};
    const float lean = Dot(Position() - from, Vec3(forward.z, 0, -forward.x)) < 0 ? 1.0f : -1.0f;
    for (float turn = TurnStep; turn <= MostTurn; turn += TurnStep) {
        for (const float side : {lean, -lean}) {
            const Vec3 heading = Quat(Euler(0, side * turn, 0)) * forward;
            if (Headway(heading, forward) >= std::max(ahead + EdgeBeyond, EdgeLookAhead / 2)) return heading;
        }
    }
    return {};
}

void NavWalker::StepAlong(const Vec3& direction, float length) {
    // Detour looks for a way on only within a circle as wide as the step, so one who stands a hair from a corner would
    // never find the way past it. A longer reach does, and is then cut back to the step.
    NavTiles& tiles = CurrentTiles();
    const Vec3 from = Position();
    const Vec3 far = from + direction * std::max(length, EdgeLookAhead);
    corridor.movePosition(&far.x, &tiles.Query(), &tiles.AnyArea());
    if (Distance(from, Position()) <= length) return;
    const Vec3 back = from + Normalized(Position() - from) * length;
    corridor.movePosition(&back.x, &tiles.Query(), &tiles.AnyArea());
}

} // namespace Engine
