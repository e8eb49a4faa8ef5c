/*
 * Simulates one system's particles and decides when the effect it heads is over. `Play`, `Stop`
 * and `Clear` reach down the tree, but each system then advances by itself: it moves its
 * particles, drops the dead, emits new ones and checks whether it and those below are spent. Every
 * change of state goes through `SetState`, which keeps the system in the effects service's list
 * just while it is not stopped.
 */
#include "engine/Effects/ParticleSystem.h"

#include "engine/Core/Time.h"
#include "engine/Effects/EffectsLoop.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_ENUM(ParticleStopAction, None, Disable, Destroy, Callback);
ENGINE_ENUM(ParticleFacing, Camera, Velocity, Upright, Flat);

ENGINE_TYPE(ParticleSystem, EffectRenderer) {
    FIELD(playOnEnable);
    FIELD(duration).AtLeast(0);
    FIELD(loop);
    FIELD(delay).AtLeast(0);
    FIELD(simulationSpeed);
    FIELD(unscaledTime);
    FIELD(stopAction);
    FIELD(emissionEnabled);
    FIELD(burst);
    FIELD(rate).AtLeast(0);
    FIELD(ratePerMetre);
    FIELD(maxParticles).AtLeast(0);
    FIELD(shape);
    FIELD(worldSpace);
    FIELD(lifetime);
    FIELD(speed);
    FIELD(drift);
    FIELD(gravity);
    FIELD(drag);
    FIELD(orbit);
    FIELD(facing);
    FIELD(size);
    FIELD(aspect);
    FIELD(stretch);
    FIELD(roll);
    FIELD(spin);
    FIELD(depthBias);
    FIELD(sizeOverLife);
    FIELD(alphaOverLife);
    METHOD(Play);
    METHOD(Stop);
    METHOD(Clear);
}

void ParticleSystem::Validate(Validation& check) const {
    check.Require(duration > 0, "duration", "must be above 0");
    check.Require(lifetime.x > 0 && lifetime.y >= lifetime.x, "lifetime", "must be above 0, the least first");
    check.Require(rate >= 0 && ratePerMetre >= 0, "rate", "must not be negative");
    check.Require(simulationSpeed >= 0, "simulationSpeed", "must not be negative");
}

template <class Visit>
void ParticleSystem::ForEachInTree(Visit visit) {
    if (GetTransform().ChildCount() == 0) return visit(*this);
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) visit(*system);
}

void ParticleSystem::Play() {
    ForEachInTree([](ParticleSystem& system) {
        if (!system.Enabled() || !system.GetSceneObject().ActiveInHierarchy()) return;
        // A one-shot that is still playing starts over, and its living particles stay. A loop that
        // is stopping may also start again.
        if (system.loop && system.IsPlaying()) return;
        system.clock = -system.delay;
        system.burstDue = true;
        system.owed = 0;
        // Without this, the way covered since the last emission would count as travel and earn
        // particles from `ratePerMetre`.
        system.lastPosition.reset();
        system.SetState(State::Playing);
    });
}

void ParticleSystem::Stop() {
    ForEachInTree([](ParticleSystem& system) {
        if (system.IsPlaying()) system.SetState(State::Stopping);
    });
}

void ParticleSystem::Clear() {
    ForEachInTree([](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::OnEnable() {
    EffectRenderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    particles.clear();
    SetState(State::Stopped);
    EffectRenderer::OnDisable();
}

void ParticleSystem::SetState(State next) {
    // The system is added only on leaving `Stopped` and removed only on returning to it, so going
    // from playing to stopping leaves the list alone and nothing is added twice.
    if (IsStopped() && next != State::Stopped) Service<EffectsLoop>().particleSystems.Add(*this);
    if (!IsStopped() && next == State::Stopped) Service<EffectsLoop>().particleSystems.Remove(*this);
    state = next;
}

bool ParticleSystem::IsEmitting() const {
    const bool flows = rate > 0 || ratePerMetre > 0;
    // A burst that is still due keeps a one-shot without a rate alive through its delay. Once it
    // is given, such a system no longer emits, whatever its duration.
    return IsPlaying() && (loop || burstDue || (flows && clock < duration));
}

void ParticleSystem::Advance() {
    const float seconds = (unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * simulationSpeed;
    // Old particles move before new ones are made, because `EmitOne` already moves a new one by
    // its own share of the frame.
    for (Particle& particle : particles) Move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (IsEmitting()) Emit(seconds);
    FinishIfSpent();
}

void ParticleSystem::Emit(float seconds) {
    const Vec3 position = GetTransform().Position();
    // Points from here back to the last position, and is zero on the first call after `Play`.
    const Vec3 wayBack = std::exchange(lastPosition, position).value_or(position) - position;
    const float from = std::max(clock, 0.0f);
    clock += seconds;
    if (clock < 0) return;

    // Counts only the part of the frame that emits: with a duration of 1, a one-shot going from
    // 0.9 to 1.2 gets 0.1 seconds, and a clock going from -0.1 to 0.2 gets 0.2. It is taken before
    // a loop's clock wraps.
    const float flowed = std::max((loop ? clock : std::min(clock, duration)) - from, 0.0f);
    if (loop && clock >= duration) {
        clock = Repeat(clock, duration);
        // A frame that spans several rounds still gives one burst.
        burstDue = true;
    }
    // The burst is used up even while emission is off, so a one-shot can finish and does not burst
    // late when emission is turned on.
    const int bursting = std::exchange(burstDue, false) ? burst : 0;
    if (!emissionEnabled) return;
    for (int count = std::min(bursting, maxParticles); count > 0; --count) EmitOne(0, {});

    // A stream is spread back over the frame's time and way, so that a slow frame does not leave it in clumps.
    const float earned = rate * flowed + ratePerMetre * Length(wayBack);
    owed += earned;
    for (; owed >= 1 && ParticleCount() < maxParticles; owed -= 1) {
        // With 0.4 owed and 2 earned, the first particle is due 1.4 / 2 = 0.7 of the frame ago and
        // the second 0.2 ago, leaving 0.4. What was owed before is below 1, so reaching this line
        // means `earned` is above 0.
        const float ago = Clamp01((owed - 1) / earned);
        EmitOne(ago * flowed, ago * wayBack);
    }
    // Whole particles that found no room are forgotten; otherwise they would all come at once when
    // room appears.
    owed -= std::floor(owed);
}

void ParticleSystem::EmitOne(float lateness, const Vec3& worldOffset) {
    if (ParticleCount() >= maxParticles) return;
    const Ray start = shape.Pick(Service<EffectsLoop>().dice, GetTransform());
    Particle particle{.position = start.origin,
                      .velocity = start.direction * RollForShow(speed) + drift,
                      .size = RollForShow(size),
                      .roll = RollForShow(roll),
                      .spin = RollForShow(spin),
                      .lifetime = RollForShow(lifetime)};
    if (worldSpace) {
        const Mat4& toWorld = GetTransform().LocalToWorld();
        // Only here does the offset matter, as particles in the system's own space travel along
        // with it.
        particle.position = Vec3(toWorld * Vec4(particle.position, 1)) + worldOffset;
        particle.velocity = toWorld * Vec4(particle.velocity, 0);
    }
    Move(particle, lateness);
    particles.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.roll += particle.spin * seconds;
    const Vec3 before = particle.velocity;
    if (gravity != 0) {
        const Vec3 down = worldSpace ? Axis::Down : GetTransform().InverseTransformDirection(Axis::Down);
        particle.velocity += down * (gravity * seconds);
    }
    // The exponential makes the loss independent of the frame rate: two half steps slow a particle
    // as much as one whole step.
    if (drag != 0) particle.velocity *= std::exp(-drag * seconds);
    // The mean of the old and new velocity is exact for steady gravity: from rest, 10 for 0.1
    // seconds gives a speed of 1 and a fall of 0.05.
    particle.position += (before + particle.velocity) * (seconds / 2);
    if (orbit != 0) {
        const Vec3 centre = worldSpace ? GetTransform().Position() : Vec3();
        const Quat turn = AngleAxis(orbit * seconds, worldSpace ? GetTransform().Up() : Axis::Up);
        particle.position = centre + turn * (particle.position - centre);
        // Velocity turns with the position, so the particle's heading follows the circle.
        particle.velocity = turn * particle.velocity;
    }
}

void ParticleSystem::FinishIfSpent() {
    const auto isSpent = [](const ParticleSystem& system) { return !system.IsEmitting() && system.particles.empty(); };
    if (!isSpent(*this)) return;
    bool allSpent = true;
    // A parent with nothing left of its own waits here for the systems below, while a child may
    // finish and take its own stop action earlier.
    ForEachInTree([&](const ParticleSystem& system) { allSpent = allSpent && isSpent(system); });
    if (!allSpent) return;

    // The state changes before the action, so a listener that plays the system again is not
    // stopped straight afterwards.
    SetState(State::Stopped);
    switch (stopAction) {
    case ParticleStopAction::None: break;
    case ParticleStopAction::Disable: GetSceneObject().SetActive(false); break;
    case ParticleStopAction::Destroy: GetSceneObject().Destroy(); break;
    case ParticleStopAction::Callback:
        for (auto* listener : GetComponents<IParticleStopListener>()) listener->OnParticleSystemStopped();
        break;
    }
}

} // namespace Engine
