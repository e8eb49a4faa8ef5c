#pragma once

#include <string>
#include <vector>

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/PropertyTrack.h"

namespace Engine {

/// A clip that a model plays from `time` until its next cue.
struct SequenceCue {
    float time = 0;
    std::string on; ///< The path of the model's object, or of one above it.
    Ref<AnimationClip> clip;
    float speed = 1;
    float fade = 0.15f; ///< Seconds over which it takes over from the cue before.
};

/// A moment at which the sequencer makes the calls that it has under `name`.
struct SequenceSignal {
    float time = 0;
    std::string name;
};

/// An authored stretch of time, for a cutscene, a prop or a screen. Paths start from the sequencer's object.
class Sequence : public Asset {
public:
    /// In seconds; always above 0.
    float Length() const { return std::max(length, 1e-3f); }
    bool Loops() const { return loop; }

    /// In order of time.
    const std::vector<SequenceSignal>& Signals() const { return signals; }

    /// Makes `root` and what is below it look as they do at `time`.
    void Apply(const SceneObject& root, float time) const;

    /// The paths of the tracks and cues that find nothing to play on under `root`.
    std::vector<std::string> MissingTargets(const SceneObject& root) const;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(Sequence);

    void ApplyCue(const SceneObject& root, const SequenceCue& cue, float time) const;

    float length = 1;
    bool loop = false;
    std::vector<PropertyTrack> tracks;
    std::vector<SequenceCue> cues; ///< Those of one model in order of time.
    std::vector<SequenceSignal> signals;
};

} // namespace Engine
