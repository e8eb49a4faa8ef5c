/*
 * Shows an authored sequence at a given time: property tracks are applied first, then the clip
 * cues pose their models. Nothing is remembered between calls, so any time can be shown in any
 * order. Cues with the same `on` form one line of clips, of which at most one cue sets the pose in
 * a call.
 */
#include "engine/Animation/Sequence.h"

#include <algorithm>

#include "engine/Animation/Model.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(SequenceCue) {
    FIELD(time).AtLeast(0);
    FIELD(on);
    FIELD(clip).Required();
    FIELD(speed);
    FIELD(fade).AtLeast(0);
}

ENGINE_TYPE(SequenceSignal) {
    FIELD(time).AtLeast(0).Required();
    FIELD(name).Required();
}

ENGINE_TYPE(Sequence, Asset) {
    FIELD(length).Required();
    FIELD(loop);
    FIELD(tracks);
    FIELD(cues);
    FIELD(signals);
}

namespace {

Model* ModelOfCue(const SceneObject& root, const SequenceCue& cue) {
    const SceneObject* target = FindAnimated(root, cue.on);
    return target ? target->GetComponentInChildren<Model>(Inactive::Include) : nullptr;
}

ClipSample SampleOfCue(const SequenceCue& cue, float time, float weight) {
    // A cue at 2 s with speed 1.5 is 3 s into its clip at 4 s. Before the cue is due, the clip
    // stays at its start.
    return {cue.clip, std::max(time - cue.time, 0.0f) * cue.speed, weight};
}

} // namespace

void Sequence::Apply(const SceneObject& root, float time) const {
    for (const PropertyTrack& track : tracks) track.Apply(root, time);
    for (const SequenceCue& cue : cues) ApplyCue(root, cue, time);
}

/// Does nothing unless it is the cue that its model is playing. The first one also holds until it is due.
void Sequence::ApplyCue(const SceneObject& root, const SequenceCue& cue, float time) const {
    // Addresses stand for places in the list, so `cue` must be an element of `cues`. `before` ends
    // as the nearest earlier cue with the same `on`, and a later one that is due takes over from
    // this one.
    const SequenceCue* before = nullptr;
    for (const SequenceCue& other : cues) {
        if (other.on != cue.on) continue;
        if (&other < &cue) before = &other;
        if (&other > &cue && other.time <= time) return;
    }
    Model* model = ModelOfCue(root, cue);
    if (!model || (before && time < cue.time)) return;

    // With cues at 0 and 2 and a fade of 0.5, the time 2.1 gives the new clip 0.2 and the old one,
    // which runs on, 0.8. A first cue has nothing to fade from and gets full weight.
    const float weight = before && cue.fade > 0 ? Clamp01((time - cue.time) / cue.fade) : 1;
    model->SetPose(std::array{SampleOfCue(cue, time, weight), SampleOfCue(before ? *before : cue, time, 1 - weight)});
}

std::vector<std::string> Sequence::MissingTargets(const SceneObject& root) const {
    std::vector<std::string> missing;
    for (const PropertyTrack& track : tracks) {
        if (!track.Fits(root)) missing.push_back(track.Target());
    }
    for (const SequenceCue& cue : cues) {
        if (!ModelOfCue(root, cue)) missing.push_back(cue.on);
    }
    return missing;
}

void Sequence::Validate(Validation& check) const {
    check.Require(length > 0, "length", "must be above 0");
    // The sequencer sends signals from the front and stops at the first that is not due, so one
    // out of order would be held up. The next check also relies on the last signal being the
    // latest.
    check.Require(std::ranges::is_sorted(signals, {}, &SequenceSignal::time), "signals", "must be in order of time");
    check.Require(signals.empty() || signals.back().time <= length, "signals", "must lie within the length");
}

} // namespace Engine
