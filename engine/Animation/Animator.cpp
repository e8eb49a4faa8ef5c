/*
 * Plays the states of a controller on several layers, sends the events that their clips pass, and
 * hands weighted samples to the model. Update drives it: for each layer Enter tells the behaviours
 * of a new state and Advance moves time, fades, root motion and events; ShowPose and MoveRoot then
 * apply the outcome. Behaviours and event handlers may start another state or switch the object
 * off halfway, so the code compares the `changes` counters and asks IsActiveAndEnabled before it
 * goes on. Playbacks point into the controller, which is why SetController has to rebind them.
 */
#include "engine/Animation/Animator.h"

#include <algorithm>

#include "engine/Animation/AnimationLoop.h"
#include "engine/Animation/Model.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Transform.h"

namespace Engine {

ENGINE_TYPE(Animator, Component) {
    type.Shorthand("controller");
    FIELD(controller);
    FIELD(speed);
    FIELD(unscaledTime);
}

namespace {

constexpr std::size_t MostPlaybacks = 4;

/// Bounds the events of a tiny clip at a huge speed.
constexpr double MostLapsInAFrame = 64;

} // namespace

template <class Visit>
void Animator::ForEachClip(const AnimatorState& state, Visit&& visit) const {
    if (state.clip) return visit(*state.clip, 1.0f);
    const Vec2 position(GetFloat(ParameterId(state.blendX)), GetFloat(ParameterId(state.blendY)));
    // A first pass adds up the influences, because they need not sum to 1: influences of 1 and 3
    // become weights of 0.25 and 0.75. When none is above 0 nothing is visited, so a total of 0 is
    // not divided by.
    float total = 0;
    for (const auto& [name, point] : state.blend) total += state.InfluenceOf(point, position);
    for (const auto& [name, point] : state.blend) {
        const float influence = state.InfluenceOf(point, position);
        if (influence > 0 && point.clip) visit(*point.clip, influence / total);
    }
}

float Animator::LengthOf(const AnimatorState& state) const {
    // Blending the rates, not the lengths, keeps a slow idle from dragging on a run.
    float rate = 0;
    // Clips of 1 and 2 seconds at equal weight give a rate of 0.75, hence a length of about 1.33
    // seconds at speed 1, not 1.5.
    ForEachClip(state, [&](const AnimationClip& clip, float weight) { rate += weight / clip.Length(); });
    return 1 / (rate * state.speed);
}

const AnimationClip* Animator::LeadingClip(const AnimatorState& state) const {
    const AnimationClip* leading = nullptr;
    float most = 0;
    ForEachClip(state, [&](const AnimationClip& clip, float weight) {
        if (weight > most) std::tie(leading, most) = std::pair(&clip, weight);
    });
    return leading;
}

void Animator::SetController(Ref<AnimatorController> newController) {
    controller = std::move(newController);
    for (int layer = 0; layer < AnimatorController::LayerCount; ++layer) {
        // Without a controller this empties the layer. What remains is sure to be found below, so
        // the result can be dereferenced.
        std::erase_if(layers[layer], [&](const Playback& playback) { return !HasState(playback.name, layer); });
        for (Playback& playback : layers[layer]) {
            const auto& [name, state] = *controller->FindState(playback.name, layer);
            // The name is a view and the state a pointer, both into the controller, so neither may
            // go on referring to the old one.
            playback.name = name;
            playback.state = &state;
        }
        ++changes[layer];
    }
    EnsureStarted();
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    const auto* found = controller ? controller->FindState(state, layer) : nullptr;
    // Also reached when there is no controller. What is playing then goes on untouched.
    if (!found) return Log::Error("{} has no state '{}' on layer {}", ToString(), state, layer);
    // Gives layer 0 its start state if it is empty, so that a fade has something to fade from.
    EnsureStarted();

    Layer& playing = layers[layer];
    if (seconds <= 0) playing.clear();
    // The front is the current state and has to stay, so the oldest of those cut short makes room.
    if (playing.size() == MostPlaybacks) playing.erase(playing.begin() + 1);
    const float fade = playing.empty() ? 1.0f : 0.0f;
    playing.push_back({.name = found->first, .state = &found->second, .fade = fade, .fadeSeconds = seconds});
    ++changes[layer];
}

bool Animator::HasState(std::string_view state, int layer) const {
    return controller && controller->FindState(state, layer);
}

std::string_view Animator::CurrentState(int layer) const {
    return layers.at(layer).empty() ? "" : layers[layer].front().name;
}

std::string_view Animator::NextState(int layer) const {
    return IsInTransition(layer) ? layers[layer].back().name : "";
}

float Animator::NormalizedTime(int layer) const {
    return layers.at(layer).empty() ? 0 : static_cast<float>(layers[layer].front().progress);
}

float Animator::GetFloat(int id) const {
    const auto found = std::ranges::find(floats, id, &std::pair<int, float>::first);
    return found == floats.end() ? 0 : found->second;
}

void Animator::SetFloat(int id, float value) {
    const auto found = std::ranges::find(floats, id, &std::pair<int, float>::first);
    (found == floats.end() ? floats.emplace_back(id, 0.0f) : *found).second = value;
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    // The exponential makes the result independent of the frame rate. With both times at 0.1,
    // about 0.37 of the gap remains, and two steps of 0.05 leave the same.
    SetFloat(id, dampTime > 0 ? Lerp(value, GetFloat(id), std::exp(-deltaTime / dampTime)) : value);
}

void Animator::OnEnable() {
    model = GetComponentInChildren<Model>(Inactive::Include);
    if (model && model->GetComponentInParent<Animator>() != this) model = nullptr; // it has an animator of its own
    rootMotionReceiver = GetComponent<IRootMotionReceiver>();
    Service<AnimationLoop>().animators.Add(*this);
    EnsureStarted();
    // Poses the model at once, without waiting for the next update.
    ShowPose();
}

void Animator::OnDisable() {
    Service<AnimationLoop>().animators.Remove(*this);
    // This may be called by a handler in the middle of an update; the raised counts stop it from
    // sending further events.
    for (unsigned& count : changes) ++count;
    // If only the component was switched off, playbacks and parameters are kept and go on when it
    // is enabled again.
    if (GetSceneObject().ActiveInHierarchy()) return;
    for (Layer& layer : layers) layer.clear();
    floats.clear();
}

void Animator::EnsureStarted() {
    if (!layers[0].empty() || !controller) return;
    if (const auto* start = controller->FindState(controller->StartState())) {
        layers[0].push_back({.name = start->first, .state = &start->second});
    }
}

void Animator::Update() {
    const float deltaTime = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    deltaPosition = {};
    for (int layer = 0; layer < AnimatorController::LayerCount; ++layer) {
        Enter(layer);
        if (IsActiveAndEnabled()) Advance(layer, deltaTime);
        // Checked after both calls, as either may have run code that switches this animator off.
        // The pose and the root are then left alone.
        if (!IsActiveAndEnabled()) return;
    }
    ShowPose();
    MoveRoot();
}

void Animator::Enter(int layer) {
    // Marked before the behaviours are called, so the same playback is not entered twice.
    if (layers[layer].empty() || std::exchange(layers[layer].back().entered, true)) return;
    for (const Ref<AnimatorStateBehaviour>& behaviour : layers[layer].back().state->behaviours) {
        Guarded(this, [&] { behaviour->OnStateEnter(*this); });
    }
}

void Animator::Advance(int layer, float deltaTime) {
    Layer& playing = layers[layer];
    if (playing.empty()) return;
    const double from = playing.back().progress;
    // Every playback moves on, including those that fade out. A negative speed holds them still
    // and does not rewind.
    for (Playback& playback : playing)
        playback.progress += std::max(deltaTime * speed, 0.0f) / LengthOf(*playback.state);

    if (Playback& next = playing.back(); playing.size() > 1) {
        next.fade = next.fadeSeconds > 0 ? next.fade + deltaTime / next.fadeSeconds : 1;
        // The small tolerance absorbs rounding in the summed fade. Once the newest is fully in,
        // all older ones go together.
        if (next.fade >= 1 - 1e-4f) playing.erase(playing.begin(), playing.end() - 1);
    }
    // A fade may overshoot, to 1.2 for instance, and is brought back to exactly 1 here.
    if (playing.size() == 1) playing.front().fade = 1;

    const AnimatorState& state = *playing.back().state;
    const double to = playing.back().progress;
    const bool begun = std::exchange(playing.back().begun, true);
    // Only the base layer moves the root, and only its newest state counts, even during a fade.
    if (layer == 0) {
        ForEachClip(state, [&](const AnimationClip& clip, float weight) {
            if (!clip.HasRootMotion()) return;
            const auto travel = [&](double progress) {
                return clip.Travel(static_cast<float>(progress * clip.Length()));
            };
            // Travel counts from the start of the clip across its loops, so the difference is
            // right even when this frame crosses a seam.
            deltaPosition += (travel(to) - travel(from)) * weight;
        });
    }

    const unsigned changesBefore = changes[layer];
    if (const AnimationClip* clip = LeadingClip(state)) {
        // An event at time 0 would be skipped by a start of exactly 0, so the first advance begins
        // just below it.
        SendEvents(layer, *clip, begun ? from : -1e-9, to);
        // Does nothing more if a handler has already chosen what plays. A looping clip ends after
        // one lap if its state names a next one, and otherwise runs on.
        if (changes[layer] == changesBefore && to >= 1 && !(clip->Loops() && state.next.empty())) Finish(layer);
    }
}

/// Sends those after `from` and up to `to`, both in normalised time, until a handler plays something else.
void Animator::SendEvents(int layer, const AnimationClip& clip, double from, double to) {
    const unsigned changesBefore = changes[layer];
    const double lastLap = clip.Loops() ? std::floor(to) : 0;
    const double firstLap = clip.Loops() ? std::max({0.0, std::floor(from), lastLap - MostLapsInAFrame}) : 0;
    for (int lap = 0; lap <= lastLap - firstLap; ++lap) {
        for (const AnimationEvent& event : clip.Events()) {
            // Going from 0.9 to 2.1 covers laps 0, 1 and 2. An event a quarter into the clip falls
            // due at 0.25, 1.25 and 2.25, and only the second is sent.
            const double due = firstLap + lap + event.time / clip.Length();
            if (due <= from || due > to) continue;
            Send(event);
            if (changes[layer] != changesBefore) return;
        }
    }
}

void Animator::Send(const AnimationEvent& event) {
    // By index: a handler may add components.
    for (std::size_t index = 0; index < GetSceneObject().Components().size(); ++index) {
        Component& component = *GetSceneObject().Components()[index];
        // On a reference, `typeid` gives the type of the actual component, so methods of the
        // derived class are found.
        const TypeInfo* type = Types::Find(typeid(component));
        if (!type || component.IsDestroyed()) continue;
        const MethodInfo* method = type->FindMethod(event.functionName, true);
        if (!method) method = type->FindMethod(event.functionName, false);
        if (method) Guarded(&component, [&] { method->invoke(component, Any(event.index)); });
    }
}

void Animator::Finish(int layer) {
    const AnimatorState& state = *layers[layer].back().state;
    if (!state.next.empty()) {
        CrossFade(state.next, state.nextFade, layer);
        // Tells the new state's behaviours within this update, not in the next one.
        Enter(layer);
    } else if (layer > 0) {
        // An upper layer lets go when its state is over, while layer 0 keeps its state and holds
        // the end of its clip.
        layers[layer].clear();
    }
}

void Animator::MoveRoot() {
    const bool moved = deltaPosition != Vec3();
    // The 0 as fourth component leaves out the object's position, so the motion is only turned and
    // scaled into world space.
    if (moved) deltaPosition = GetTransform().LocalToWorld() * Vec4(deltaPosition, 0);
    if (rootMotionReceiver) {
        rootMotionReceiver->OnAnimatorMove();
    } else if (moved) {
        GetTransform().SetPosition(GetTransform().Position() + deltaPosition);
    }
}

void Animator::ShowPose() {
    // Clearing keeps the storage, so later frames can reuse it.
    samples.clear();
    for (int layer = 0; layer < AnimatorController::LayerCount; ++layer) {
        float unclaimed = 1;
        for (auto playback = layers[layer].rbegin(); playback != layers[layer].rend(); ++playback) {
            // From the newest back, each playback takes its fade out of what is left. A newest at
            // 0.25 over a current one at 1 gives shares of 0.25 and 0.75.
            const float share = unclaimed * playback->fade;
            unclaimed -= share;
            ForEachClip(*playback->state, [&](AnimationClip& clip, float weight) {
                const double progress = clip.Loops() ? std::fmod(playback->progress, 1) : playback->progress;
                samples.push_back({clip, static_cast<float>(progress) * clip.Length(), share * weight, layer > 0});
            });
        }
    }
    if (samples.empty()) return;
    if (model) model->SetPose(samples);

    // Properties do not blend: the newest clip has them. A copy, since one that it sets may switch this object off.
    const ClipSample newest = samples.front();
    newest.clip->ApplyTracks(GetSceneObject(), newest.time);
}

} // namespace Engine
