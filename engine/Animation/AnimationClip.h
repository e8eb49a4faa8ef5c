#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Animation/PropertyTrack.h"
#include "engine/Animation/Rig.h"
#include "engine/Content/Asset.h"

namespace Engine {

class ModelAsset;

/// A call that a clip makes on the components of its animator's object.
struct AnimationEvent {
    std::string functionName;
    float time = 0; ///< Seconds into the clip.
    int index = 0;
};

/// Offsets from the rest pose, by part. Those of a left part are written as for the right one.
struct ClipPose {
    std::map<std::string, Vec3> move;
    std::map<std::string, Vec3> turn;
    std::map<std::string, Vec3> scale;
};

/// The pose at one frame. What it does not name stays as in the key before, or as in the pose that it starts `from`.
struct ClipKey : ClipPose {
    float frame = 0;
    Ease ease = Ease::InOutSine; ///< Of the stretch that ends here.
    std::string from;            ///< "stance", or one of the clip's poses.
    std::optional<Vec3> travel;  ///< Root motion since the start, in metres.
};

/// The events of one frame, as content writes them.
struct ClipCalls {
    float frame = 0;
    std::vector<std::string> calls;
    int index = 0;
};

/// Keyed poses of a rig's parts, with events. It plays on any model that has parts of the same names.
class AnimationClip : public Asset {
public:
    /// In seconds; always above 0.
    float Length() const { return std::max(frames / frameRate, 1e-3f); }
    float FrameRate() const { return frameRate; }
    bool Loops() const { return loop; }

    /// In order of time.
    const std::vector<AnimationEvent>& Events() const { return timedEvents; }

    /// The first event that calls `functionName`, or null.
    const AnimationEvent* FindEvent(std::string_view functionName) const;

    /// How the part with this `NameId` is offset from rest. Past its end a clip loops or holds.
    LocalPose Sample(int partId, float time) const;

    bool HasRootMotion() const { return travels; }

    /// Root motion from the start until `time`, over however many loops.
    Vec3 Travel(float time) const;

    /// Sets the properties that it animates on `root` and the objects below.
    void ApplyTracks(const SceneObject& root, float time) const;

    void OnAssetLoaded() override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(AnimationClip);

    /// One bone at one key: its move, turn and scale. Turns stay in degrees, so that a key can spin a full circle.
    using Offsets = glm::mat3;

    struct WholeKey {
        float time = 0;
        Ease ease = Ease::InOutSine;
        std::vector<Offsets> bones;
        Vec3 travel;
    };

    /// The keys with every bone filled in, from time 0 on. Made at first use, when the rig is sure to be loaded.
    struct Timeline {
        std::vector<int> boneIds;
        std::vector<WholeKey> keys;
    };

    const Timeline& GetTimeline() const;
    Timeline MakeTimeline() const;
    void CloseLoop(const Rig& bones, std::vector<WholeKey>& whole) const;
    float Wrapped(float time) const;
    void ValidateKeys(Validation& check) const;
    void ValidatePose(Validation& check, const ClipPose& pose, const std::string& place) const;

    Ref<ModelAsset> rig;
    float frames = 30;
    float frameRate = 30;
    bool loop = false;
    bool flowing = false;          ///< Passes through its keys on a spline, in place of easing into each.
    bool mirrorSecondHalf = false; ///< The keys give one step of a cycle, and the other is its mirror image.
    ClipPose stance;
    std::map<std::string, ClipPose> poses; ///< Each on top of the stance.
    ClipPose held;                         ///< Laid over every key: the arm that carries something.
    std::vector<ClipKey> keys;
    std::vector<ClipCalls> events;
    std::vector<PropertyTrack> tracks;

    std::vector<AnimationEvent> timedEvents;
    bool travels = false;
    mutable std::optional<Timeline> timeline;
};

} // namespace Engine
