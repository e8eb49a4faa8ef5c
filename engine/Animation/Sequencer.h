#pragma once

#include <map>
#include <string>

#include "engine/Animation/Sequence.h"
#include "engine/Reflection/Callbacks.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// Plays a sequence on its object and those below it, and answers the sequence's signals with bound calls.
/// At its end a sequence loops, or stops and leaves everything as it is. Being disabled stops it too.
class Sequencer : public Component {
public:
    const Ref<Sequence>& GetSequence() const { return sequence; }

    /// Stops, and swaps the sequence.
    void SetSequence(Ref<Sequence> newSequence);

    /// Plays on from the present time, which is shown at once. Signals come only from the frame's update.
    void Play();

    /// Plays that sequence from its start.
    void Play(Ref<Sequence> newSequence);

    /// Rewinds, without changing what is shown.
    void Stop();
    bool IsPlaying() const { return playing; }

    /// In seconds.
    float CurrentTime() const { return time; }

    /// Jumps there and shows it. The signals on the way are passed over.
    void SetTime(float seconds);

    void Validate(Validation& check) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBED(Sequencer);
    friend class AnimationLoop;

    void Update();

    /// False if a reaction has stopped, moved or swapped the sequence.
    bool SendSignalsDue();
    void Seek(float seconds);

    Ref<Sequence> sequence;
    bool playOnEnable = false;
    bool unscaledTime = false;                    ///< Runs on while the game is frozen or slowed.
    std::map<std::string, Callbacks<>> reactions; ///< By the name of the signal.

    bool playing = false;
    float time = 0;
    std::size_t nextSignal = 0;
    unsigned seeks = 0;
};

} // namespace Engine
