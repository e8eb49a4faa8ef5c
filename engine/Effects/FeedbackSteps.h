#pragma once

#include "engine/Audio/Mixer.h"
#include "engine/Effects/FeedbackPlayer.h"

namespace Engine {

class AudioClip;
class ParticleSystem;

/// Plays one of its clips. A clip that is a loop goes on until it is stopped.
class SoundFeedback : public FeedbackStep {
public:
    void Play() override;
    void Stop() override;
    void Abandon() override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(SoundFeedback);

    std::vector<Ref<AudioClip>> clips;
    AudioTrack track = AudioTrack::Effects;
    float volume = 1;
    Vec2 pitch{1}; ///< A range, which keeps a frequent sound from tiring the ear.

    VoiceId voice = 0;
    bool looping = false;
};

class CameraShakeFeedback : public FeedbackStep {
public:
    void Play() override;

private:
    DESCRIBED(CameraShakeFeedback);

    float amplitude = 0.1f; ///< Metres.
    float duration = 0.2f;
};

/// Sets the time scale until another sets it: 0 freezes the game, and 1 lets it go on.
class TimeScaleFeedback : public FeedbackStep {
public:
    void Play() override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(TimeScaleFeedback);

    float scale = 1;
};

/// Slows the game for some real time. Of those that overlap the slowest holds, and none of them thaws a freeze.
class SlowMotionFeedback : public FeedbackStep {
public:
    void Play() override;
    void Stop() override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(SlowMotionFeedback);

    float scale = 0.1f;
    float duration = 0.05f;
};

class HapticFeedback : public FeedbackStep {
public:
    void Play() override;

private:
    DESCRIBED(HapticFeedback);

    float strength = 0.5f;
    float duration = 0.03f;
};

/// Plays a particle system of the same template or scene.
class ParticlesFeedback : public FeedbackStep {
public:
    void Play() override;
    void Stop() override;

private:
    DESCRIBED(ParticlesFeedback);

    Ref<ParticleSystem> particles;
};

/// Swells an object and lets it spring back, on unscaled time.
class ScalePunchFeedback : public FeedbackStep {
public:
    void Play() override;
    void Stop() override;

private:
    DESCRIBED(ScalePunchFeedback);

    Routine IEPunch();

    Ref<Transform> target;
    Vec3 amount{0.2f}; ///< The most that it grows by, as a part of its size.
    float duration = 0.25f;

    Vec3 rest;
    RoutineHandle punching;
};

} // namespace Engine
