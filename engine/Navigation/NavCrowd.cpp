/*
 * Moves a crowd of walkers one step at a time so that they go round each other and do not overlap.
 * Step first lets walkers plan within a shared search budget, then copies the seated ones into
 * members, sorts these into a hashed grid and advances each by its avoiding step. That step
 * gathers the hindrances nearby, swerves, restrains the move and undoes overlaps. The hindrance
 * list is shared scratch space, refilled for each walker that yields.
 */
#include "engine/Navigation/NavCrowd.h"

#include <algorithm>
#include <bit>

#include "engine/Navigation/NavTileBuilder.h"
#include "engine/Navigation/NavWalker.h"

namespace Engine {
namespace {

constexpr int SearchesPerFrame = 24;
constexpr int ImprovementsPerFrame = 4;
constexpr float CrowdCell = 1.5f;
constexpr float GiantRadius = 0.6f;
constexpr float SwerveRange = 0.5f; ///< The widest gap to another at which a walker starts to go round it.
constexpr float SwerveStrength = 0.6f;
constexpr float Squeeze = 0.15f;
constexpr float SeparationRate = 20;   ///< The share of an overlap that is undone in a second.
constexpr float FastestSeparation = 6; ///< Metres a second.

/// Where `other` counts as lying when both stand on one spot. Pairs differ, so that a heap spreads every way.
Vec3 PartingDirection(std::ptrdiff_t self, std::ptrdiff_t other) {
    // The sum is the same from both sides and only the sign differs, so a pair parts along one
    // line: 3 and 5 both get 19.2 radians.
    const float angle = 2.4f * float(self + other);
    return Vec3(std::sin(angle), 0, std::cos(angle)) * (self < other ? 1.0f : -1.0f);
}

} // namespace

bool NavCrowd::TakeSearch(bool urgent) {
    // Both kinds share one counter, so improvements stop after 4 searches of either kind while
    // urgent ones go on to 24.
    if (searches >= (urgent ? SearchesPerFrame : ImprovementsPerFrame)) return false;
    ++searches;
    return true;
}

void NavCrowd::Step(float deltaTime) {
    // Those that wait for a search take turns at being first.
    firstToPlan += SearchesPerFrame;
    for (size_t i = 0; i < walkers.size(); ++i) {
        NavWalker& walker = *walkers[(firstToPlan + i) % walkers.size()];
        if (walker.Sync()) walker.Plan();
    }
    // Reset after planning, so searches taken between steps count against the next round, and
    // before the return, so a step of no time resets it too.
    searches = 0;
    if (deltaTime <= 0) return;

    Gather(deltaTime);
    SortIntoCells();
    // Neighbours are judged by the copies from Gather, so those already advanced do not affect the
    // rest.
    for (const Member& member : sorted) member.walker->Advance(AvoidingStep(member, deltaTime), deltaTime);
}

void NavCrowd::Gather(float deltaTime) {
    members.clear();
    for (NavWalker* walker : walkers) {
        if (!walker->IsSeated()) continue;
        walker->Steer(deltaTime);
        const NavMeshAgent& agent = walker->agent;
        const Vec3 position = walker->Position();
        // Lower numbers go first, and 0 yields to nobody.
        const int priority = Clamp(agent.avoidancePriority, 0, 99);
        members.push_back({position,
                           walker->velocity,
                           walker->progress,
                           std::max(agent.radius, 0.0f),
                           priority,
                           priority > 0 && agent.obstacleAvoidance != ObstacleAvoidance::None,
                           {FloorToInt(position.x / CrowdCell), FloorToInt(position.z / CrowdCell)},
                           walker});
    }
}

std::uint32_t NavCrowd::BucketOf(Vec2Int cell) const {
    // The table has a power of two buckets plus one entry, so its size less 2 is a bit mask: 5
    // members give 17 entries and mask 15. Unsigned sums let negative cells wrap.
    return (std::uint32_t(cell.x) + std::uint32_t(cell.y) * 37u) & std::uint32_t(bucketStarts.size() - 2);
}

void NavCrowd::SortIntoCells() {
    bucketStarts.assign(std::bit_ceil(2 * members.size()) + 1, 0);
    for (const Member& member : members) ++bucketStarts[BucketOf(member.cell)];
    for (size_t i = 1; i < bucketStarts.size(); ++i) bucketStarts[i] += bucketStarts[i - 1];
    sorted.resize(members.size());
    // A counting sort: the sums are bucket ends, and filling backwards turns them into starts.
    // Counts 2, 0, 3, 0 become 2, 2, 5, 5, then 0, 2, 2, 5. The extra last entry closes the last
    // bucket.
    for (const Member& member : members) sorted[--bucketStarts[BucketOf(member.cell)]] = member;

    // These point into `sorted`, so they must be collected after it is filled. FindHindrances
    // relies on that to recognise the member itself.
    giants.clear();
    for (const Member& member : sorted)
        if (member.radius > GiantRadius) giants.push_back(&member);
}

template <class Visit>
void NavCrowd::ForEachNeighbour(const Member& member, Visit&& visit) const {
    const float reach = std::min(member.radius, 20.0f) + GiantRadius + SwerveRange;
    const Vec2Int first(glm::floor((Vec2(member.position.x, member.position.z) - reach) / CrowdCell));
    const Vec2Int last(glm::floor((Vec2(member.position.x, member.position.z) + reach) / CrowdCell));
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const std::uint32_t bucket = BucketOf({x, z});
            for (std::uint32_t i = bucketStarts[bucket]; i < bucketStarts[bucket + 1]; ++i) {
                const Member& other = sorted[i];
                // Different cells can share a bucket, and giants are visited below; without these
                // tests some would be visited twice.
                if (other.cell.x == x && other.cell.y == z && other.radius <= GiantRadius) visit(other);
            }
        }
    }
    for (const Member* giant : giants) visit(*giant);
}

void NavCrowd::FindHindrances(const Member& member, float range) {
    hindrances.clear();
    ForEachNeighbour(member, [&](const Member& other) {
        // Less important walkers are ignored, as they are the ones to give way.
        if (&other == &member || other.priority > member.priority) return;
        const Vec3 offset = other.position - member.position;
        const float room = member.radius + other.radius;
        const float squaredDistance = offset.x * offset.x + offset.z * offset.z;
        if (squaredDistance >= (room + range) * (room + range) || std::abs(offset.y) > NavMeasures::Headroom) return;
        const float distance = std::sqrt(squaredDistance);
        const Vec3 towards = distance > 1e-3f ? Flat(offset) / distance
                                              : PartingDirection(&member - sorted.data(), &other - sorted.data());
        // The gap is negative in an overlap. Equals that both yield have each other as hindrances,
        // so each takes half; otherwise this one takes it all.
        hindrances.push_back({towards, distance - room, Dot(other.progress, towards),
                              other.yields && other.priority == member.priority ? 0.5f : 1});
    });
}

Vec3 NavCrowd::Swerved(const Vec3& velocity, float range) const {
    Vec3 swerve;
    for (const Hindrance& other : hindrances) {
        // Following someone who walks away as fast is not closing in.
        const float closing = Dot(velocity, other.towards) - std::max(other.retreat, 0.0f);
        if (other.gap >= range || closing <= 0) continue;
        const Vec3 right(other.towards.z, 0, -other.towards.x);
        // Goes to the side it already leans to, and to its right when head-on, so two that meet
        // pass each other. Closing at 2 with a gap of 0.25 in a range of 0.5 adds 2 * 0.5 * 0.6 =
        // 0.6 sideways.
        swerve += right * (Sign(Dot(velocity, right)) * closing * Clamp01(1 - other.gap / range) * SwerveStrength);
    }
    // Swerving turns the walker but never speeds it up.
    return ClampLength(velocity + swerve, Length(velocity));
}

Vec3 NavCrowd::Restrained(Vec3 step, float deltaTime) const {
    // It may close a gap, and nearly keep up with one that walks away.
    const auto leeway = [&](const Hindrance& other, float squeeze) {
        return std::max(other.gap + squeeze, 0.0f) * other.share + std::max(0.9f * other.retreat, 0.0f) * deltaTime;
    };
    for (const Hindrance& other : hindrances)
        step -= other.towards * std::max(Dot(step, other.towards) - leeway(other, 0), 0.0f);

    // Sliding off one may lead into another. It may squeeze between them a little, or a crowd would jam.
    for (const Hindrance& other : hindrances) {
        const float advance = Dot(step, other.towards);
        // Shrinking the whole step keeps its direction, so limits already met still hold. The
        // advance is above zero here, as the leeway is never negative.
        if (advance > leeway(other, Squeeze) + TinyLength) step *= leeway(other, Squeeze) / advance;
    }
    return step;
}

Vec3 NavCrowd::AvoidingStep(const Member& member, float deltaTime) {
    if (!member.yields) return member.velocity * deltaTime;
    const float speed = Length(member.velocity);
    const float swerveRange = member.walker->IsSteering() ? std::min(SwerveRange, speed * predictionTime) : 0;
    // Looks at least as far as this step reaches. At a standstill the range is 0, which still
    // finds overlaps.
    FindHindrances(member, std::max(swerveRange, speed * deltaTime));

    Vec3 overlap;
    // Points away from the others, as the gap is negative. Equals that overlap by 0.1 undo 0.05
    // each, a third of it in a step of 1/60 second.
    for (const Hindrance& other : hindrances) overlap += other.towards * (std::min(other.gap, 0.0f) * other.share);
    const Vec3 velocity = swerveRange > 0 ? Swerved(member.velocity, swerveRange) : member.velocity;
    return Restrained(velocity * deltaTime, deltaTime) +
           ClampLength(overlap * std::min(SeparationRate * deltaTime, 1.0f), FastestSeparation * deltaTime);
}

} // namespace Engine
