/*
 * Turns the sparse keys that content writes into a timeline in which every bone has a value at
 * every key, and reads poses and root motion from it. The timeline is built when Sample or Travel
 * first asks for it, and is then kept. Both wrap the time, find the stretch of keys around it and
 * interpolate. Events take a path of their own: loading sorts them by time into a list for the
 * animator. Validate reports mistakes in the written data, such as keys out of order, which the
 * sampling code does not check for.
 */
#include "engine/Animation/AnimationClip.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Animation/ModelAsset.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(ClipPose) {
    FIELD(move);
    FIELD(turn);
    FIELD(scale);
}

ENGINE_TYPE(ClipKey, ClipPose) {
    FIELD(frame).Required();
    FIELD(ease);
    FIELD(from);
    FIELD(travel);
}

ENGINE_TYPE(ClipCalls) {
    FIELD(frame).Required();
    FIELD(calls).Required();
    FIELD(index);
}

ENGINE_TYPE(AnimationClip, Asset) {
    FIELD(rig);
    FIELD(frames);
    FIELD(frameRate);
    FIELD(loop);
    FIELD(flowing);
    FIELD(mirrorSecondHalf);
    FIELD(stance);
    FIELD(poses);
    FIELD(held);
    FIELD(keys);
    FIELD(events);
    FIELD(tracks);
}

namespace {

constexpr std::string_view StanceName = "stance";

// The columns of a bone's offsets.
constexpr int MoveColumn = 0, TurnColumn = 1, ScaleColumn = 2;

// Reflects across the plane x = 0: a move changes sign along x, a turn about y and z, and scale
// stays. A move of (2, 1, 0) becomes (-2, 1, 0), and a turn of (10, 20, 30) becomes (10, -20,
// -30).
glm::mat3 MirroredOffsets(glm::mat3 offsets) {
    offsets[MoveColumn] *= Vec3(-1, 1, 1);
    offsets[TurnColumn] *= Vec3(1, -1, -1);
    return offsets;
}

// Replaces the values that the pose names and leaves the others alone, so poses can be laid over
// one another and the last one wins.
void Impose(const ClipPose& pose, const Rig& rig, std::vector<glm::mat3>& bones) {
    // A map has "arm" before "armL", so the name with a side wins.
    for (int column = MoveColumn; const auto* values : {&pose.move, &pose.turn, &pose.scale}) {
        for (const auto& [name, value] : *values) {
            // The value fills all three columns so that mirroring can treat it as a move, a turn
            // or a scale; only the column in hand is copied out.
            const glm::mat3 written(value, value, value);
            for (const int bone : rig.Named(name)) {
                const bool left = rig.Bones()[bone].side == ShapeSide::Left;
                bones[bone][column] = (left ? MirroredOffsets(written) : written)[column];
            }
        }
        ++column;
    }
}

/// The index of the key that starts the stretch holding `time`, and how far along that stretch it is.
std::pair<std::size_t, float> StretchAt(const auto& keys, float time) {
    // Stops at the last key but one, so `index + 1` exists as long as there are two keys. With
    // keys at 0, 1 and 2 seconds, times 1 and 5 both give index 1, the latter at the full end of
    // its stretch.
    std::size_t index = 0;
    while (index + 2 < keys.size() && keys[index + 1].time <= time) ++index;
    return {index, time >= keys[index + 1].time ? 1 : InverseLerp(keys[index].time, keys[index + 1].time, time)};
}

/// How fast a bone changes as a spline passes through a key: at rest at the two ends, unless they are joined.
glm::mat3 SlopeAt(const auto& keys, std::size_t index, std::size_t bone, bool joined) {
    const std::size_t last = keys.size() - 1;
    if (!joined && (index == 0 || index == last)) return glm::mat3(0);
    // In a loop the first and last key count as one, so the neighbour beyond either end lies one
    // key further in. With keys 0 to 3, both index 0 and index 3 get 2 and 1, which gives the seam
    // one slope.
    const std::size_t before = index == 0 ? last - 1 : index - 1, after = index == last ? 1 : index + 1;
    // The two stretches are measured separately, because across the seam the key after comes
    // earlier in time than the key before.
    const float span = keys[before + 1].time - keys[before].time + keys[after].time - keys[after - 1].time;
    return span > 0 ? (keys[after].bones[bone] - keys[before].bones[bone]) / span : glm::mat3(0);
}

bool AnyClassHasMethod(std::string_view name) {
    return std::ranges::any_of(Types::All(), [&](const TypeInfo* type) {
        return std::ranges::find(type->methods, name, &MethodInfo::name) != type->methods.end();
    });
}

} // namespace

void AnimationClip::OnAssetLoaded() {
    travels = std::ranges::any_of(keys, [](const ClipKey& key) { return key.travel.has_value(); });
    // Emptied first, so that loading again does not double the events.
    timedEvents.clear();
    for (const ClipCalls& written : events) {
        const float time = written.frame / frameRate;
        for (const std::string& call : written.calls) {
            // Goes in behind events of the same time, so the calls of one frame keep their written
            // order.
            const auto later = std::ranges::upper_bound(timedEvents, time, {}, &AnimationEvent::time);
            timedEvents.insert(later, {call, time, written.index});
        }
    }
}

const AnimationEvent* AnimationClip::FindEvent(std::string_view functionName) const {
    const auto found = std::ranges::find(timedEvents, functionName, &AnimationEvent::functionName);
    return found == timedEvents.end() ? nullptr : &*found;
}

LocalPose AnimationClip::Sample(int partId, float time) const {
    const auto& [boneIds, whole] = GetTimeline();
    const auto bone = static_cast<std::size_t>(std::ranges::find(boneIds, partId) - boneIds.begin());
    // A part that the rig does not have gets a default pose.
    if (bone == boneIds.size()) return {};

    const auto [index, t] = StretchAt(whole, Wrapped(time));
    const WholeKey &from = whole[index], &to = whole[index + 1];
    const Offsets change = to.bones[bone] - from.bones[bone];
    Offsets offsets = from.bones[bone];
    // For a flowing clip the smoothstep weight is the half of a cubic Hermite curve that joins the
    // two values; the block below adds the half that follows the slopes.
    if (change != Offsets(0)) offsets += change * (flowing ? t * t * (3 - 2 * t) : Eased(to.ease, t));
    if (flowing) {
        // Zero at both ends of the stretch, so the curve meets its keys exactly, whatever the
        // slopes.
        const float reach = (to.time - from.time) * t * (1 - t);
        offsets += (SlopeAt(whole, index, bone, loop) * (1 - t) - SlopeAt(whole, index + 1, bone, loop) * t) * reach;
    }
    const Vec3& turn = offsets[TurnColumn];
    return {offsets[MoveColumn], turn == Vec3() ? Quat() : Euler(turn), offsets[ScaleColumn]};
}

Vec3 AnimationClip::Travel(float time) const {
    const std::vector<WholeKey>& whole = GetTimeline().keys;
    const float within = Wrapped(time);
    // The difference is a whole number of laps but for float error, which rounding removes. With a
    // length of 2 and a time of 5, `within` is 1 and `laps` is 2.
    const float laps = loop ? std::round((time - within) / Length()) : 0;
    const auto [index, t] = StretchAt(whole, within);
    const WholeKey &from = whole[index], &to = whole[index + 1];
    return whole.back().travel * laps + LerpUnclamped(from.travel, to.travel, flowing ? t : Eased(to.ease, t));
}

void AnimationClip::ApplyTracks(const SceneObject& root, float time) const {
    for (const PropertyTrack& track : tracks) track.Apply(root, Wrapped(time));
}

float AnimationClip::Wrapped(float time) const {
    return loop ? Repeat(time, Length()) : time;
}

const AnimationClip::Timeline& AnimationClip::GetTimeline() const {
    // Nothing in this class clears the timeline, so later changes to the keys or the rig would not
    // show.
    if (!timeline) timeline = MakeTimeline();
    return *timeline;
}

AnimationClip::Timeline AnimationClip::MakeTimeline() const {
    // Without a rig the keys have no bones but still carry time and travel, so root motion works.
    const Rig none;
    const Rig& bones = rig ? rig->GetRig() : none;
    Timeline made;
    for (const Rig::Bone& bone : bones.Bones()) made.boneIds.push_back(bone.id);

    std::vector standing(made.boneIds.size(), Offsets(Vec3(0), Vec3(0), Vec3(1)));
    Impose(stance, bones, standing);
    // Holds the stance from time 0 in case the first written key comes later. A key at or before 0
    // replaces it below.
    made.keys.push_back({.bones = standing});
    for (const ClipKey& written : keys) {
        // Starting from a copy of the key before lets a key name only what changes.
        WholeKey key = made.keys.back();
        key.time = written.frame / frameRate;
        key.ease = written.ease;
        key.travel = written.travel.value_or(key.travel);
        // Naming a start drops what was inherited. For "stance" the standing pose is already
        // enough, with no entry needed in `poses`.
        if (!written.from.empty()) key.bones = standing;
        if (const auto pose = poses.find(written.from); pose != poses.end()) Impose(pose->second, bones, key.bones);
        Impose(written, bones, key.bones);
        if (key.time <= 0) made.keys.clear();
        made.keys.push_back(std::move(key));
    }
    if (loop) CloseLoop(bones, made.keys);
    // Comes after the loop is closed; otherwise the mirrored half would carry the held pose on the
    // opposite side.
    for (WholeKey& key : made.keys) Impose(held, bones, key.bones);
    // Sampling reads a pair of keys, so a still clip gets its only key twice.
    if (made.keys.size() == 1) made.keys.push_back(made.keys.front());
    return made;
}

void AnimationClip::CloseLoop(const Rig& bones, std::vector<WholeKey>& whole) const {
    // The count is taken beforehand, because the loop appends to the list that it walks. In a clip
    // of 30 frames, the key at frame 5 appears again at frame 20.
    for (std::size_t index = 0, count = mirrorSecondHalf ? whole.size() : 0; index < count; ++index) {
        WholeKey key = whole[index];
        key.time += Length() / 2;
        for (int bone = 0; bone < std::ssize(key.bones); ++bone) {
            // Reads from the untouched source key, since `key` is being overwritten bone by bone.
            key.bones[bone] = MirroredOffsets(whole[index].bones[bones.Opposite(bone)]);
        }
        whole.push_back(std::move(key));
    }
    // Unless a key already stands at the end, the first pose is repeated there. An ease belongs to
    // the stretch that ends at its key, so the first key's ease serves the way back to it.
    if (whole.back().time < Length()) {
        whole.push_back({Length(), whole.front().ease, whole.front().bones, whole.back().travel});
    }
}

void AnimationClip::Validate(Validation& check) const {
    check.Require(frames > 0, "frames", "must be above 0");
    check.Require(frameRate > 0, "frameRate", "must be above 0");
    check.Require(loop || !mirrorSecondHalf, "mirrorSecondHalf", "is only for a clip that loops");
    ValidatePose(check, stance, "stance");
    ValidatePose(check, held, "held");
    for (const auto& [name, pose] : poses) ValidatePose(check, pose, "poses/" + name);
    ValidateKeys(check);

    for (int index = 0; const ClipCalls& event : events) {
        const std::string place = fmt::format("events/{}", index++);
        if (event.frame < 0 || event.frame > frames) check.Fail(place, "the event lies outside the clip");
        for (const std::string& call : event.calls) {
            if (!AnyClassHasMethod(call)) check.Fail(place, fmt::format("no class has a method '{}'", call));
        }
    }
}

void AnimationClip::ValidateKeys(Validation& check) const {
    // Lies below every valid frame, so a first key at 0 passes the test of order. Two keys on the
    // same frame do not.
    float lastFrame = -1;
    for (int index = 0; const ClipKey& key : keys) {
        const std::string place = fmt::format("keys/{}", index++);
        // Mirrored keys must stay short of the half, since each is copied half a clip later: of 30
        // frames, 14 is allowed and 15 is not.
        const bool inside = key.frame >= 0 && (mirrorSecondHalf ? key.frame < frames / 2 : key.frame <= frames);
        if (!inside) check.Fail(place, "the key lies outside the clip");
        if (key.frame <= lastFrame) check.Fail(place, "keys must be in order of frame");
        if (!key.from.empty() && key.from != StanceName && !poses.contains(key.from)) {
            check.Fail(place, fmt::format("the clip has no pose '{}'", key.from));
        }
        ValidatePose(check, key, place);
        lastFrame = key.frame;
    }
}

void AnimationClip::ValidatePose(Validation& check, const ClipPose& pose, const std::string& place) const {
    for (const auto* values : {&pose.move, &pose.turn, &pose.scale}) {
        for (const auto& [name, value] : *values) {
            // Without a rig every named part is a mistake, while an empty pose still passes.
            if (!rig || rig->GetRig().Named(name).empty()) {
                check.Fail(place, fmt::format("the clip's rig has no part '{}'", name));
            }
        }
    }
}

} // namespace Engine
