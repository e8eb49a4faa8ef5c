#pragma once

#include <vector>

#include "engine/Canvas/Drawing/CanvasMesh.h"
#include "engine/Canvas/Widget.h"
#include "engine/Effects/ParticleSystem.h"

namespace Engine {

/// Draws the particle systems on and below its object as part of the canvas, in place of the world, seen along +z.
/// They run on unscaled time, since a popup may have frozen the game.
class InterfaceParticles : public Widget {
public:
    void Play();
    void Stop();
    void Clear();
    bool IsPlaying() const;

    const CanvasMesh* Drawing() override;

protected:
    void OnCreate() override;

private:
    DESCRIBED(InterfaceParticles);

    std::vector<ParticleSystem*> Systems() const { return GetComponentsInChildren<ParticleSystem>(Inactive::Include); }
    void AddParticles(const ParticleSystem& system, const Mat4& toLocal);

    float unitsPerMetre = 100;

    CanvasMesh mesh;
    std::vector<ParticleSystem::Quad> quads;
};

} // namespace Engine
