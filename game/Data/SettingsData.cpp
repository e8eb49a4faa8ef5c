/*
 * Keeps the sound, vibration and camera shake switches and passes each to the system that obeys
 * it. A handler applies its value first and then records it through Store, so loading and a
 * player's change take the same path.
 */
#include "game/Data/SettingsData.h"

#include "engine/Effects/CameraShaker.h"
#include "engine/Reflection/Describe.h"
#include "engine/Reflection/ObjectCopier.h"
#include "engine/Scene/Scene.h"
#include "game/Manager/DeviceSwitches.h"

namespace Quorvane2::inline Data {

ENGINE_TYPE(SettingsRecordData, Object) {
    FIELD(audioState);
    FIELD(vibrationState);
    FIELD(camShakeState);
    type.Saved("Quorvane2.Scripts.Data.SettingsRecordData");
}

ENGINE_TYPE(SettingsData, BaseVariable<Ref<SettingsRecordData>>) {
    METHOD(OnAudioChanged);
    METHOD(OnVibrationChanged);
    METHOD(OnCamShakeChanged);
}

Ref<SettingsRecordData> SettingsData::CreateCopyInitializeValue() const {
    // Store changes the current record in place, so the default is cloned to keep it out of reach
    // of those changes. Without a default, all three switches start on.
    return initializeValue ? Clone(*initializeValue) : New<SettingsRecordData>();
}

void SettingsData::Initialize() {
    // Each call below rewrites only its own field with the value it already had, so the later
    // reads still see what was saved.
    const Ref<SettingsRecordData> record = Value();
    OnAudioChanged(record->audioState);
    OnVibrationChanged(record->vibrationState);
    OnCamShakeChanged(record->camShakeState);
}

void SettingsData::OnAudioChanged(int value) {
    if (SoundManager* sound = FindObjectOfType<SoundManager>()) {
        sound->MuteSfx(value == 0);
        sound->MuteMusic(value == 0);
    }
    Store(&SettingsRecordData::audioState, value != 0);
}

void SettingsData::OnVibrationChanged(int value) {
    if (HapticManger* haptics = FindObjectOfType<HapticManger>()) haptics->Mute(value == 0);
    Store(&SettingsRecordData::vibrationState, value != 0);
}

void SettingsData::OnCamShakeChanged(int value) {
    CameraShaker::SetAllowed(value != 0);
    Store(&SettingsRecordData::camShakeState, value != 0);
}

void SettingsData::Store(bool SettingsRecordData::* state, bool on) {
    *Value().*state = on;
    Save(false);
}

} // namespace Quorvane2::inline Data
