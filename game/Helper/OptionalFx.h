#pragma once

#include "engine/Core/Ref.h"
#include "engine/Effects/ParticleSystem.h"
#include "game/Namespaces.h"

// Nearly every effect and feedback is optional. These calls pass over one that a designer has left unset.
namespace Quorvane2::inline Helpers {

template <class Effect>
void PlayIfSet(const Ref<Effect>& effect) {
    if (effect) effect->Play();
}

template <class Effect>
void StopIfSet(const Ref<Effect>& effect) {
    if (effect) effect->Stop();
}

/// Plays from the start, leaving the particles of the last play to fade.
inline void RestartIfSet(const Ref<ParticleSystem>& fx) {
    StopIfSet(fx);
    PlayIfSet(fx);
}

/// Plays with none of the last play's particles.
inline void ReplayIfSet(const Ref<ParticleSystem>& fx) {
    if (!fx) return;
    fx->Clear();
    fx->Play();
}

/// For every frame: keeps a looping effect going for as long as `active` holds.
inline void PlayWhile(bool active, const Ref<ParticleSystem>& fx) {
    if (!fx) return;
    if (active && fx->IsStopped()) fx->Play();
    if (!active && fx->IsPlaying()) fx->Stop();
}

} // namespace Quorvane2::inline Helpers
