#pragma once

#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Transform.h"

namespace Engine {

/// Which of the engine's per-frame calls a behaviour gets while it runs.
struct FrameCalls {
    bool update = false;
    bool lateUpdate = false;
    bool fixedUpdate = false;
};

/// A component that takes part in the frame and can own routines.
class Behaviour : public Component {
public:
    /// The first step runs inside the call. The routine ends when the object, not just this behaviour, is switched
    /// off. On an inactive object nothing is started.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutines();

protected:
    explicit Behaviour(FrameCalls wanted = {}) : frameCalls(wanted) {}

    /// Once, before its first per-frame call, and only if it is still running by then.
    virtual void Start() {}

    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}

    /// These two reach every behaviour on an active object.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class BehaviourLoop;

    void OnRunningChanged() final;
    void OnDeactivated() final { StopAllRoutines(); }

    FrameCalls frameCalls;
    bool started = false;
    std::vector<RoutineHandle> routines;
};

} // namespace Engine
