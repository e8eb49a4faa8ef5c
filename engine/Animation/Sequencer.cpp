/*
 * Runs a sequence against the clock and invokes the reactions to its signals. Each update moves
 * the time, shows the sequence there and then sends the signals that have come due. Reactions may
 * call back into the sequencer, so each jump, stop or swap goes through `Seek`, which raises a
 * counter that the sending loop watches.
 */
#include "engine/Animation/Sequencer.h"

#include <algorithm>

#include "engine/Animation/AnimationLoop.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(Sequencer, Component) {
    FIELD(sequence);
    FIELD(playOnEnable);
    FIELD(unscaledTime);
    FIELD(reactions);
    METHOD(Play, void);
    METHOD(Play, Ref<Sequence>);
    METHOD(Stop);
    METHOD(SetTime);
}

void Sequencer::SetSequence(Ref<Sequence> newSequence) {
    Stop();
    sequence = std::move(newSequence);
}

void Sequencer::Play() {
    // Without a sequence `playing` stays false, which lets `Update` use the sequence unchecked. A
    // second call while playing does nothing.
    if (!sequence || std::exchange(playing, true)) return;
    for (const std::string& path : sequence->MissingTargets(GetSceneObject())) {
        Log::Error("{} finds nothing to play on at '{}'", ToString(), path);
    }
    sequence->Apply(GetSceneObject(), time);
}

void Sequencer::Play(Ref<Sequence> newSequence) {
    SetSequence(std::move(newSequence));
    Play();
}

void Sequencer::Stop() {
    playing = false;
    Seek(0);
}

void Sequencer::SetTime(float seconds) {
    if (!sequence) return;
    Seek(Clamp(seconds, 0.0f, sequence->Length()));
    sequence->Apply(GetSceneObject(), time);
}

void Sequencer::Seek(float seconds) {
    time = seconds;
    // A signal exactly at the sought time is still to come: with signals at 1, 2 and 3, seeking 2
    // makes the one at 2 next.
    const auto passed = [&](const SequenceSignal& signal) { return signal.time < seconds; };
    nextSignal = sequence ? std::ranges::count_if(sequence->Signals(), passed) : 0;
    ++seeks;
}

void Sequencer::OnEnable() {
    Service<AnimationLoop>().sequencers.Add(*this);
    if (playOnEnable) Play();
}

void Sequencer::OnDisable() {
    Service<AnimationLoop>().sequencers.Remove(*this);
    Stop();
}

void Sequencer::Update() {
    if (!playing) return;
    const float length = sequence->Length();
    const float reached = time + (unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    // The end is shown and its signals are sent before any wrap. With a length of 2, a step from
    // 1.9 to 2.2 shows 2 first, and a loop then goes on from 0.2.
    time = std::min(reached, length);
    sequence->Apply(GetSceneObject(), time);
    // Applying the sequence can itself stop the sequencer, by deactivating its object.
    if (!playing || !SendSignalsDue() || reached < length) return;
    if (!sequence->Loops()) return Stop();

    // Only the start is sought, and the time is then set directly. Seeking the wrapped time would
    // pass over the signals between the start and there.
    Seek(0);
    time = Repeat(reached, length);
    sequence->Apply(GetSceneObject(), time);
    SendSignalsDue();
}

bool Sequencer::SendSignalsDue() {
    const std::vector<SequenceSignal>& signals = sequence->Signals();
    for (const unsigned seeksBefore = seeks; nextSignal < signals.size() && signals[nextSignal].time <= time;) {
        // The index moves on before the reaction runs, so that a seek made by the reaction is not
        // disturbed. Signals without a reaction are passed over.
        const auto reaction = reactions.find(signals[nextSignal++].name);
        if (reaction != reactions.end()) Guarded(this, [&] { reaction->second.Invoke(); });
        // After a seek, `signals` may belong to a sequence that has been swapped out, so the loop
        // must not touch it again.
        if (seeks != seeksBefore) return false;
    }
    return true;
}

void Sequencer::Validate(Validation& check) const {
    if (!sequence) return;
    for (const std::string& path : sequence->MissingTargets(GetSceneObject())) {
        check.Fail("sequence", fmt::format("the sequence finds nothing to play on at '{}'", path));
    }
    for (const SequenceSignal& signal : sequence->Signals()) {
        if (!reactions.contains(signal.name)) check.Fail("reactions", fmt::format("no reaction to '{}'", signal.name));
    }
}

} // namespace Engine
