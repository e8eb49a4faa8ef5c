#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

// The settings reach the speaker and the motor through these two, which they look for in the loaded scenes.
namespace Quorvane2::inline Managers {

class SoundManager : public BaseMono {
public:
    void MuteMusic(bool mute);

    /// The interface's sounds too.
    void MuteSfx(bool mute);
};

class HapticManger : public BaseMono {
public:
    void Mute(bool mute);
};

} // namespace Quorvane2::inline Managers
