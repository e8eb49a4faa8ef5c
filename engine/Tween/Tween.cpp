/*
 * Runs tweens and sequences of them. The list in TweenList owns each tween, while Tween handles
 * hold weak pointers, so calls on one that is gone do nothing. Each frame Advance adds the time
 * step to a tween's elapsed time, Show turns that into a loop and a progress for apply, and
 * Complete runs the callback at the end. A sequence is a tween whose apply calls ShowParts, which
 * drives its parts in place of the list.
 */
#include "engine/Tween/Tween.h"

#include <algorithm>
#include <ranges>

#include "engine/Core/Service.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Tween/TweenState.h"

namespace Engine {

ENGINE_ENUM(LoopType, Restart, Yoyo);

namespace {

/// A tween that is a whole number of frames long must not lose one to rounding.
constexpr double TweenSlack = 1e-6;

struct TweenList {
    std::vector<std::shared_ptr<TweenState>> tweens;
    // How many walks are nested now, as when a callback inside Advance calls Tweens::Kill. Only
    // the outermost one may erase.
    int walks = 0;
};

/// Visits the tweens that are under way now. Those that a visit starts are left for the next walk.
void ForEachTween(const std::function<void(TweenState&)>& visit) {
    TweenList& list = Service<TweenList>();
    ++list.walks;
    // The count is fixed first, and the walk goes by index because a visit may start tweens and
    // reallocate the list. The tween itself lives on the heap and stays put.
    for (std::size_t index = 0, count = list.tweens.size(); index < count; ++index) {
        TweenState& tween = *list.tweens[index];
        // A tween whose object is gone ends here without its completion callback.
        tween.active = tween.active && !tween.HasLostItsObject();
        if (!tween.active || tween.inSequence) continue;
        try {
            visit(tween);
        } catch (const std::exception& error) {
            // A tween that throws is stopped, so it does not throw again each frame, and the rest
            // of the walk goes on.
            tween.active = false;
            Log::Exception(tween.target.Get(), error);
        }
    }
    if (--list.walks > 0) return;
    std::erase_if(list.tweens, [](const auto& tween) { return !tween->active || tween->inSequence; });
}

void End(TweenState& tween, bool complete) {
    // The flag is cleared before anything is called, so a callback that kills the same tween again
    // finds it ended and cannot complete it twice. Endless tweens have no end to show and just
    // stop.
    if (!std::exchange(tween.active, false) || !complete || tween.loops < 0 || tween.HasLostItsObject()) return;
    tween.Show(tween.Length());
    tween.Complete();
}

template <class Change>
Tween Changed(const std::weak_ptr<TweenState>& state, Change change) {
    if (const auto tween = state.lock()) change(*tween);
    return Tween(state);
}

} // namespace

std::shared_ptr<TweenState> StartTween(const Object* subject, float seconds) {
    const auto tween = Service<TweenList>().tweens.emplace_back(std::make_shared<TweenState>());
    // SetTarget may later replace the target, but the subject stays, and losing either one ends
    // the tween.
    tween->subject = tween->target = Detail::ToObject(subject);
    tween->duration = std::max(seconds, 0.0f);
    tween->madeInFrame = Time::FrameCount();
    return tween;
}

float TweenState::Length() const {
    // The delay counts once, not per loop: a delay of 1, a duration of 2 and 3 loops last 7
    // seconds.
    return loops < 0 ? Infinity : delay + duration * static_cast<float>(loops);
}

bool TweenState::HasLostItsObject() const {
    // WasSet tells an object that has gone from one that was never given, so a tween without an
    // object can still run.
    return (subject.WasSet() && !subject) || (target.WasSet() && !target);
}

void TweenState::Show(double time) {
    // Nothing is shown during the delay. Once begun, though, an earlier time does show the start,
    // which ShowParts relies on to rewind.
    if (time + TweenSlack < delay && !begun) return;
    if (!std::exchange(begun, true) && begin) begin();

    // A duration of zero counts as finished, which also keeps it out of the division below.
    const bool finished = time + TweenSlack >= Length() || duration <= 0;
    const double played = finished ? std::max(loops, 1) : std::max(time - delay, 0.0) / duration;
    // With a delay of 1, a duration of 2 and 3 loops, time 4 gives played 1.5: loop 1 at progress
    // 0.5. At time 7 it is loop 2 at progress 1, not the start of a fourth loop.
    const int loop = finished ? std::max(loops, 1) - 1 : FloorToInt(played);
    const auto show = [&](int shown, float progress) {
        // Odd loops run backwards, so an even number of them ends where it began. The flip comes
        // before the easing, so the way back retraces the same curve.
        if (loopType == LoopType::Yoyo && shown % 2 == 1) progress = 1 - progress;
        if (apply) apply(curve ? curve->Evaluate(progress) : Eased(ease, progress));
    };
    // A sequence must see the end of each loop, or it would skip what comes last.
    if (loop > shownLoop && !parts.empty()) show(shownLoop, 1);
    shownLoop = loop;
    show(loop, static_cast<float>(played - loop));
}

void TweenState::Complete() {
    // Calls a copy, so the callback may replace onComplete while it runs.
    if (const auto callback = onComplete) callback();
}

void TweenState::ShowParts(float progress) {
    const float time = progress * duration;
    // First rewinds parts that end after this time, last part first, so that where several drive
    // one value the earliest start is what remains. Going from 2.5 back to 0.5 with parts at 0 to
    // 1 and 1 to 3, the second is put back to its start and the first may play again.
    for (Part& part : parts | std::views::reverse) {
        if (time >= part.start + part.tween->Length() || part.tween->HasLostItsObject()) continue;
        if (time < part.start && part.tween->begun && (part.passed || part.tween->elapsed > 0)) part.tween->Show(0);
        part.tween->elapsed = 0;
        part.passed = false;
    }
    // Then plays forward in order. A jump over the end of a part still shows that end and
    // completes it, once until the part is rewound.
    for (Part& part : parts) {
        if (time < part.start || part.passed || part.tween->HasLostItsObject()) continue;
        part.tween->elapsed = time - part.start;
        part.passed = time >= part.start + part.tween->Length();
        part.tween->Show(part.passed ? part.tween->Length() : part.tween->elapsed);
        if (part.passed) part.tween->Complete();
    }
}

Tween Tween::SetEase(Ease ease) const {
    return Changed(state, [&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    return Changed(state, [&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Changed(state, [&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return Changed(state, [&](TweenState& tween) {
        // Zero loops count as one, and a negative number repeats without end.
        tween.loops = loops == 0 ? 1 : loops;
        tween.loopType = type;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return Changed(state, [&](TweenState& tween) { tween.unscaled = unscaled; });
}

// The target is what Tweens::Kill and Tweens::IsTweening compare with.
Tween Tween::SetTarget(const Object* target) const {
    return Changed(state, [&](TweenState& tween) { tween.target = Detail::ToObject(target); });
}

Tween Tween::SetId(std::string id) const {
    return Changed(state, [&](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::From() const {
    return Changed(state, [](TweenState& tween) {
        if (tween.playFromEnd) tween.playFromEnd();
    });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Changed(state, [&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->active && !tween->HasLostItsObject();
}

void Tween::Kill(bool complete) const {
    if (const auto tween = state.lock()) End(*tween, complete);
}

Wait Tween::WaitForCompletion() const {
    // Ends as well when the tween is killed or loses its object, not only when it completes.
    return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

TweenSequence::TweenSequence(const Object* target) : Tween(StartTween(target, 0)) {
    TweenState* sequence = state.lock().get();
    // Linear, so that progress times duration is the real time within the sequence; parts have
    // easings of their own.
    sequence->ease = Ease::Linear;
    // The function is stored in the state it points to, so a shared pointer here would keep that
    // state alive for good.
    sequence->apply = [sequence](float progress) { sequence->ShowParts(progress); };
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    // The empty interval marks the present end, and Join starts at the last part's start. After
    // appending 1 and 2 seconds, joining 3 seconds starts at 1 and makes the sequence 4 long.
    return AppendInterval(0).Join(tween);
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    const auto sequence = state.lock();
    const auto part = tween.state.lock();
    if (!sequence || !part) return *this;
    // From now on walks skip this tween and the list drops it, so the parts hold the pointer that
    // keeps it alive.
    part->inSequence = true;
    // An endless part would make the sequence infinitely long, so it plays once.
    part->loops = std::max(part->loops, 1);
    const float start = sequence->parts.empty() ? 0 : sequence->parts.back().start;
    sequence->parts.push_back({part, start});
    // The part's length is taken now. A delay or loops set on it afterwards do not lengthen the
    // sequence.
    sequence->duration = std::max(sequence->duration, start + part->Length());
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (const auto sequence = state.lock()) {
        // Made without StartTween, so the pause is never in the list and only the sequence runs
        // it.
        const auto pause = std::make_shared<TweenState>();
        pause->duration = std::max(seconds, 0.0f);
        sequence->parts.push_back({pause, sequence->duration});
        sequence->duration += pause->duration;
    }
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    return Append(Tweens::DelayedCall(nullptr, 0, std::move(callback)));
}

void Tweens::Kill(const Object* target, bool complete) {
    if (!target) return;
    ForEachTween([&](TweenState& tween) {
        // Walks pass over tweens inside a sequence, so those stop only with the sequence, which is
        // matched by its own target.
        if (tween.target == target) End(tween, complete);
    });
}

void Tweens::Kill(const std::string& id, bool complete) {
    ForEachTween([&](TweenState& tween) {
        // An empty id matches nothing, rather than every tween that was given none.
        if (!id.empty() && tween.id == id) End(tween, complete);
    });
}

void Tweens::KillAll(bool complete) {
    ForEachTween([&](TweenState& tween) { End(tween, complete); });
}

bool Tweens::IsTweening(const Object* target) {
    bool found = false;
    ForEachTween([&](TweenState& tween) { found = found || (target && tween.target == target); });
    return found;
}

void Tweens::Advance(float deltaTime, float unscaledDeltaTime) {
    ForEachTween([&](TweenState& tween) {
        const float step = tween.unscaled ? unscaledDeltaTime : deltaTime;
        // While scaled time stands still, tweens that use it are not even shown, but unscaled ones
        // go on.
        if (step <= 0) return;
        // The frame that made it shows its start: that frame's time had gone by before it existed.
        if (tween.madeInFrame != Time::FrameCount()) tween.elapsed += step;
        tween.Show(tween.elapsed);
        // Its own callback may have killed it.
        if (tween.elapsed + TweenSlack >= tween.Length() && std::exchange(tween.active, false)) tween.Complete();
    });
}

} // namespace Engine
