/*
 * Turns queued pointer changes into one frame's events and fingers. In the input phase Deliver
 * retires lifted fingers, takes over the queue, drops touches that are not allowed, tracks the
 * rest, and then raises `read` before `delivered`.
 */
#include "engine/Input/PointerBoard.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/Core/Frame.h"
#include "engine/Core/Time.h"

namespace Engine {
namespace {

constexpr float LongestTap = 0.25f;
constexpr float WidestTap = 24; // pixels

bool EndsTouch(PointerPhase phase) {
    return phase == PointerPhase::Up || phase == PointerPhase::Cancel;
}

} // namespace

PointerBoard::PointerBoard() {
    Frame::On(Phase::Input).Add(nullptr, [this] { Deliver(); });
    Frame::OnFocus().Add(nullptr, [](bool focused) {
        if (!focused) Input::ReleaseAll();
    });
}

// Replays the queue over the touching fingers to find which will still be down after it, and
// queues a cancel for those. With finger 1 down and "up 1, down 2" queued, only 2 is cancelled.
void PointerBoard::CancelAll() {
    std::map<int, Vec2> held;
    for (const Finger& finger : fingers) {
        if (finger.touching) held[finger.id] = finger.position;
    }
    for (const PointerChange& change : queue) {
        if (change.phase == PointerPhase::Down) held[change.id] = change.position;
        if (EndsTouch(change.phase)) held.erase(change.id);
    }
    for (const auto& [id, place] : held) queue.push_back({id, PointerPhase::Cancel, place});
}

void PointerBoard::Deliver() {
    // A lifted finger stays listed for the frame of its lift and goes here, at the start of the
    // next.
    std::erase_if(fingers, [](const Finger& finger) { return !finger.touching; });
    for (Finger& finger : fingers) finger.down = false;

    changes = std::exchange(queue, {});
    wheel = std::exchange(queuedWheel, {});
    if (!multiTouch) DropFurtherTouches();
    for (const PointerChange& change : changes) Track(change);
    read.InvokeGuarded();
    delivered.InvokeGuarded();
}

void PointerBoard::DropFurtherTouches() {
    // Fingers that were down before it was switched off are still heard to their lift, or they would stay down.
    std::set<int> held;
    for (const Finger& finger : fingers) {
        if (finger.touching) held.insert(finger.id);
    }
    std::erase_if(changes, [&](const PointerChange& change) {
        if (held.contains(change.id)) {
            if (EndsTouch(change.phase)) held.erase(change.id);
            return false;
        }
        // With nothing held, "down 1, down 2, up 1, up 2" keeps both changes of 1 and loses both
        // of 2, whose up finds no held id.
        if (change.phase != PointerPhase::Down || !held.empty()) return true;
        held.insert(change.id);
        return false;
    });
}

void PointerBoard::Track(const PointerChange& change) {
    // Updated even when no finger matches, as for a mouse that moves with no button held.
    position = change.position;
    // An id that lifts and comes down again within one frame gets a second entry, because the
    // lifted one no longer matches.
    const auto finger = std::ranges::find_if(fingers, [&](const Finger& f) { return f.id == change.id && f.touching; });
    if (finger == fingers.end()) {
        if (change.phase != PointerPhase::Down) return;
        fingers.push_back({.id = change.id,
                           .position = position,
                           .startPosition = position,
                           .startTime = Time::UnscaledNow(),
                           .startedOverInterface = isOverInterface && isOverInterface(position),
                           .touching = true,
                           .down = true});
        return;
    }
    finger->position = position;
    if (!EndsTouch(change.phase)) return;
    finger->touching = false;
    finger->up = true;
    // Only the start and end places are compared, not the way between.
    finger->tap = change.phase == PointerPhase::Up && Time::UnscaledNow() - finger->startTime <= LongestTap &&
                  Distance(position, finger->startPosition) <= WidestTap;
}

} // namespace Engine
