/*
 * Gives the kinds of step their effects, mostly by handing the request to a service or another
 * component. Time is the exception: freezes and slow-downs both pass through one shared keeper,
 * which works out a single scale from them. Sounds and scale punches keep what they started, so
 * that it can be stopped or put back. Slow motion has no `Abandon`, so it runs out by itself after
 * its player is disabled.
 */
#include "engine/Effects/FeedbackSteps.h"

#include <algorithm>

#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Frame.h"
#include "engine/Core/Time.h"
#include "engine/Effects/CameraShaker.h"
#include "engine/Effects/EffectsLoop.h"
#include "engine/Effects/Haptics.h"
#include "engine/Effects/ParticleSystem.h"
#include "engine/Reflection/Describe.h"

namespace Engine {
namespace {

/// Lays passing slow-downs over the lasting time scale. They end even if what began them is gone.
class TimeScaleKeeper {
public:
    TimeScaleKeeper() {
        // This refresh in the effects phase is what ends a slow-down when its time is up, with no
        // call from the step that began it.
        Frame::On(Phase::Effects).Add(nullptr, [this] { Refresh(); });
    }

    void SetLasting(float scale) {
        Time::SetScale(lasting = applied = scale);
        Refresh();
    }

    void Slow(const Object& cause, float scale, float seconds) {
        // The serial number stands in for the step, so nothing here refers to an object that may
        // be gone. Playing a step twice leaves two entries, and `Cancel` removes both.
        slowDowns.push_back({cause.Serial(), scale, Time::UnscaledNow() + seconds});
        Refresh();
    }

    void Cancel(const Object& cause) {
        std::erase_if(slowDowns, [&](const SlowDown& each) { return each.cause == cause.Serial(); });
        Refresh();
    }

private:
    struct SlowDown {
        std::uint64_t cause;
        float scale;
        float end;
    };

    void Refresh() {
        // This must come before `applied` is worked out anew, since a difference from the last
        // applied value is the only sign of a change from elsewhere.
        if (Time::Scale() != applied) lasting = Time::Scale(); // code has set it
        std::erase_if(slowDowns, [](const SlowDown& each) { return each.end <= Time::UnscaledNow(); });
        applied = lasting;
        // Slow-downs do not multiply each other: with a lasting scale of 1, factors of 0.5 and 0.1
        // give 0.1, not 0.05. With a lasting scale of 0 the result stays 0.
        for (const SlowDown& each : slowDowns) applied = std::min(applied, lasting * each.scale);
        Time::SetScale(applied);
    }

    std::vector<SlowDown> slowDowns;
    float lasting = 1;
    float applied = 1;
};

} // namespace

ENGINE_TYPE(SoundFeedback, FeedbackStep) {
    FIELD(clips).Required();
    FIELD(track);
    FIELD(volume);
    FIELD(pitch);
}

void SoundFeedback::Play() {
    // A second play would overwrite `voice`, and the running loop could no longer be stopped.
    if (looping) return;
    AudioClip& clip = *clips.at(Service<EffectsLoop>().dice.Range(0, static_cast<int>(clips.size())));
    looping = clip.loop;
    voice = Audio::Play(clip, {track, volume, RollForShow(pitch), looping});
}

void SoundFeedback::Stop() {
    Audio::GetMixer().Stop(std::exchange(voice, 0));
    looping = false;
}

void SoundFeedback::Abandon() {
    if (looping) Stop();
}

void SoundFeedback::Validate(Validation& check) const {
    check.Require(!clips.empty(), "clips", "must name a sound");
}

ENGINE_TYPE(CameraShakeFeedback, FeedbackStep) {
    FIELD(amplitude);
    FIELD(duration).AtLeast(0);
}

void CameraShakeFeedback::Play() {
    CameraShaker::ShakeAll(amplitude, duration);
}

ENGINE_TYPE(TimeScaleFeedback, FeedbackStep) {
    FIELD(scale);
}

void TimeScaleFeedback::Play() {
    Service<TimeScaleKeeper>().SetLasting(scale);
}

void TimeScaleFeedback::Validate(Validation& check) const {
    check.Require(scale >= 0, "scale", "must not be negative");
}

ENGINE_TYPE(SlowMotionFeedback, FeedbackStep) {
    FIELD(scale);
    FIELD(duration).AtLeast(0);
}

void SlowMotionFeedback::Play() {
    Service<TimeScaleKeeper>().Slow(*this, scale, duration);
}

void SlowMotionFeedback::Stop() {
    Service<TimeScaleKeeper>().Cancel(*this);
}

void SlowMotionFeedback::Validate(Validation& check) const {
    check.Require(scale >= 0 && scale <= 1, "scale", "must be from 0 to 1");
}

ENGINE_TYPE(HapticFeedback, FeedbackStep) {
    FIELD(strength);
    FIELD(duration).AtLeast(0);
}

void HapticFeedback::Play() {
    Haptics::Vibrate(strength, duration);
}

ENGINE_TYPE(ParticlesFeedback, FeedbackStep) {
    FIELD(particles).Required();
}

void ParticlesFeedback::Play() {
    if (particles) particles->Play();
}

void ParticlesFeedback::Stop() {
    if (particles) particles->Stop();
}

ENGINE_TYPE(ScalePunchFeedback, FeedbackStep) {
    FIELD(target).Required();
    FIELD(amount);
    FIELD(duration).AtLeast(0);
}

void ScalePunchFeedback::Play() {
    Stop(); // so that the resting size is never read in mid-swell
    if (!target) return;
    rest = target->LocalScale();
    punching = StartDetachedRoutine(IEPunch());
}

void ScalePunchFeedback::Stop() {
    // Only a running punch has a size to put back; at other times `rest` may be out of date and
    // would undo a later change.
    if (punching.IsRunning() && target) target->SetLocalScale(rest);
    punching.Stop();
}

Routine ScalePunchFeedback::IEPunch() {
    // A duration of 0 skips the loop, so the division below never meets it. The target is tested
    // each frame because it may vanish between them.
    for (float time = 0; time < duration && target; time += Time::UnscaledDeltaTime()) {
        // Out, a little under, and back; the factor brings the first crest to 1.
        const float t = time / duration;
        // With an amount of 0.2, a quarter of the way gives a swell of 0.945 and 1.189 times the
        // size; three quarters gives -0.105 and 0.979 times.
        const float swell = std::sin(t * 2 * Pi) * (1 - t) * (1 - t) * 1.68f;
        target->SetLocalScale(rest * (1.0f + amount * swell));
        co_await NextFrame();
    }
    if (target) target->SetLocalScale(rest);
}

} // namespace Engine
