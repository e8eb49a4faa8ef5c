#pragma once

#include "framework/Variables/BaseVariable.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Data {

struct SettingsRecordData : Object {
    bool audioState = true;
    bool vibrationState = true;
    bool camShakeState = true;
};

/// The player's three switches.
class SettingsData : public BaseVariable<Ref<SettingsRecordData>> {
public:
    Ref<SettingsRecordData> CreateCopyInitializeValue() const override;

    /// Applies the saved switches.
    void Initialize() override;

    /// Each applies its switch, 0 for off and 1 for on, and saves it without writing the file.
    void OnAudioChanged(int value);
    void OnVibrationChanged(int value);
    void OnCamShakeChanged(int value);

private:
    void Store(bool SettingsRecordData::* state, bool on);
};

} // namespace Quorvane2::inline Data
