#pragma once

#include <functional>
#include <string>

#include "engine/Core/Service.h"
#include "engine/Scene/Behaviour.h"

namespace Testing {

/// What the probes of one engine have been told.
struct ProbeJournal {
    std::string text;

    /// Runs after each entry, such as "enable", so that a test can act from inside a callback.
    std::function<void(Engine::Behaviour&, std::string_view)> react;

    std::string Take() { return std::exchange(text, ""); }
};

/// Notes each callback as "name.callback".
class Probe : public Engine::Behaviour {
public:
    Probe() : Behaviour({.update = true, .lateUpdate = true}) {}

    void Note(std::string_view what) {
        ProbeJournal& journal = Engine::Service<ProbeJournal>();
        journal.text += (journal.text.empty() ? "" : " ") + GetSceneObject().Name() + "." + std::string(what);
        if (journal.react) journal.react(*this, what);
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }
};

} // namespace Testing
