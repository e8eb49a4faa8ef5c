#include "framework/DataStorage/SaveNotices.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Reflection/Describe.h"
#include "framework/DataStorage/DataStorage.h"
#include "framework/DataStorage/GameData.h"
#include "framework/Events/RequestEvents.h"

namespace Velmora::inline DataStorageSystem {

ENGINE_TYPE(SaveNotices, Behaviour) {
    FIELD(event).Required();
    FIELD(dialog).Required();
}

void SaveNotices::Update() {
    if (dialog->Enabled()) return;
    const std::optional<SaveNotice> notice = GameData::TakeNotice();
    if (!notice) return;
    event->Raise(New<ConfirmationData>("ALERT", notice->term, true, "OK", Delegate<>(), false, "", Delegate<>(), false,
                                       Delegate<>(), notice->params));
}

} // namespace Velmora::inline DataStorageSystem
