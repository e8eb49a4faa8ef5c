#pragma once

#include <string>

#include "engine/Scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Engine {
class Canvas;
} // namespace Engine

namespace Velmora::inline Events {
class ConfirmationEvent;
} // namespace Velmora::inline Events

namespace Velmora::inline DataStorageSystem {

/// Tells the player, in a dialog, what became of the save: a file that could not be read, or writes that fail. It
/// waits while the dialog shows something else, so as not to take the place of a question.
class SaveNotices : public Behaviour {
public:
    SaveNotices() : Behaviour({.update = true}) {}

    /// The path as a notice shows it: a long one loses letters in its middle.
    static std::string ShortenedPath(const std::string& path);

protected:
    void Update() override;

private:
    DESCRIBED(SaveNotices);

    Ref<ConfirmationEvent> event;
    Ref<Canvas> dialog; ///< Shown while the dialog is up.
};

} // namespace Velmora::inline DataStorageSystem
