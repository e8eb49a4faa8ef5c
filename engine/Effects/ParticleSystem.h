#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Effects/EffectRenderer.h"
#include "engine/Effects/ParticleShape.h"
#include "engine/Math/Curve.h"

namespace Engine {

/// What a system does once it, and all those below it, have stopped and their last particle has died.
enum class ParticleStopAction { None, Disable, Destroy, Callback };

/// A component that is told when the system on its object has stopped, if that system's stop action is `Callback`.
class IParticleStopListener {
public:
    virtual void OnParticleSystemStopped() = 0;

protected:
    ~IParticleStopListener() = default;
};

/// Which way a particle's picture is turned.
enum class ParticleFacing {
    Camera,
    Velocity, ///< To the camera, with its top leading and its length stretched by speed.
    Upright,  ///< To the camera, but standing on its foot.
    Flat      ///< Lying in the system's x-z plane, with its top towards +z.
};

/// Emits and moves pictures. An effect is a tree of these, played and stopped by its root.
/// It runs headless and rolls dice of its own. A range is written `[least, most]`, or as one number.
class ParticleSystem : public EffectRenderer {
public:
    /// A particle as it looks now, in the world.
    struct Quad {
        std::array<Vec3, 4> corners; ///< Bottom left, bottom right, top right, top left.
        Color color;
    };

    // These three reach the systems below as well.

    /// Starts from the beginning, unless it is a loop that is still going. Nothing happens on an inactive object.
    void Play();

    /// Ends the emission; the particles live out their lives.
    void Stop();

    /// Removes the particles.
    void Clear();

    /// From `Play` until `Stop`, or until the whole effect has run out.
    bool IsPlaying() const { return state == State::Playing; }

    /// Nothing is left to see. Between a `Stop` and the last particle's death it is neither playing nor stopped.
    bool IsStopped() const { return state == State::Stopped; }

    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// Appends the particles, for a viewer who is turned by `view`.
    void CollectQuads(const Quat& view, std::vector<Quad>& quads) const;

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;
    void Validate(Validation& check) const override;

    float duration = 1; ///< Seconds of emission, or of one round of a loop.
    bool loop = false;
    bool emissionEnabled = true;
    float simulationSpeed = 1;
    bool unscaledTime = false;
    bool drawnInWorld = true; ///< False for one that a canvas draws.
    ParticleStopAction stopAction = ParticleStopAction::None;
    ParticleShape shape;
    Vec2 lifetime{0.5f}; ///< A range of seconds.

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// A parent may have played it before it was ever enabled.
    void OnDestroy() override { SetState(State::Stopped); }

private:
    DESCRIBED(ParticleSystem);
    friend struct EffectsLoop;

    enum class State { Stopped, Playing, Stopping };

    struct Particle {
        Vec3 position; ///< In the world or in the system's space, as `worldSpace` says.
        Vec3 velocity;
        float size = 0;
        float roll = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    template <class Visit>
    void ForEachInTree(Visit visit);
    void SetState(State next);
    bool IsEmitting() const;
    void Advance();
    void Emit(float seconds);
    void EmitOne(float lateness, const Vec3& worldOffset);
    void Move(Particle& particle, float seconds) const;
    void FinishIfSpent();

    bool playOnEnable = false;
    float delay = 0;        ///< Seconds from `Play` to the emission.
    int burst = 0;          ///< Particles at the start of each round.
    float rate = 0;         ///< Particles a second.
    float ratePerMetre = 0; ///< Particles for each metre that the system moves.
    int maxParticles = 200;
    bool worldSpace = false; ///< Particles stay behind when the system moves.

    Vec2 speed;        ///< A range, along the shape's direction.
    Vec3 drift;        ///< Added to the starting velocity.
    float gravity = 0; ///< Metres a second squared; a negative one lifts.
    float drag = 0;    ///< The rate at which speed is lost, per second.
    float orbit = 0;   ///< Degrees a second about the system's y axis.

    ParticleFacing facing = ParticleFacing::Camera;
    Vec2 size{0.3f};     ///< A range of widths.
    float aspect = 1;    ///< Height over width.
    float stretch = 0;   ///< Seconds of travel that `Velocity` adds to the height.
    Vec2 roll;           ///< A range of degrees, anticlockwise.
    Vec2 spin;           ///< A range of degrees a second.
    float depthBias = 0; ///< Drawn as if this much nearer, so that the body or ground it is in does not cut it.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);

    State state = State::Stopped;
    std::vector<Particle> particles;
    float clock = 0; ///< Seconds into the round; negative during the delay.
    bool burstDue = false;
    float owed = 0; ///< The fraction of a particle that the rates have earned.
    std::optional<Vec3> lastPosition;
};

} // namespace Engine
