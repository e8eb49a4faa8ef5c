/*
 * Passes the mute settings on to the audio tracks and the haptics, and keeps no state of its own.
 */
#include "game/Manager/DeviceSwitches.h"

#include "engine/Audio/Audio.h"
#include "engine/Effects/Haptics.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Managers {

ENGINE_TYPE(SoundManager, BaseMono) {}
ENGINE_TYPE(HapticManger, BaseMono) {}

void SoundManager::MuteMusic(bool mute) {
    Audio::SetMuted(AudioTrack::Music, mute);
}

void SoundManager::MuteSfx(bool mute) {
    Audio::SetMuted(AudioTrack::Effects, mute);
    Audio::SetMuted(AudioTrack::Interface, mute);
}

void HapticManger::Mute(bool mute) {
    // `Haptics` takes an enabled flag, so the mute flag is inverted.
    Haptics::SetEnabled(!mute);
}

} // namespace Quorvane2::inline Managers
