/*
 * Gives running behaviours their per-frame calls, and starts them beforehand. When a behaviour's
 * running state flips, OnRunningChanged hands it to the BehaviourLoop service, whose Track adds it
 * to or removes it from the lists it asked for and queues it for Start. The frame's phases then
 * walk those lists.
 */
#include "engine/Scene/Behaviour.h"

#include "engine/Core/Frame.h"
#include "engine/Core/LiveList.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Scene.h"

namespace Engine {

ENGINE_TYPE(Behaviour, Component) {}

/// Makes the engine's calls on behaviours, in the order in which they were enabled.
class BehaviourLoop : public Object {
public:
    BehaviourLoop() {
        Frame::On(Phase::Fixed).Add(this, [this] { Run(fixedUpdated, &Behaviour::FixedUpdate); });
        Frame::On(Phase::Update).Add(this, [this] { Run(updated, &Behaviour::Update); });
        Frame::On(Phase::Late).Add(this, [this] { Run(lateUpdated, &Behaviour::LateUpdate); });
        Frame::OnFocus().Add(this,
                             [](bool focused) { TellAll([&](Behaviour& each) { each.OnApplicationFocus(focused); }); });
        Frame::OnQuit().Add(this, [] { TellAll([](Behaviour& each) { each.OnApplicationQuit(); }); });
    }

    void Track(Behaviour& behaviour) {
        const bool running = behaviour.IsActiveAndEnabled();
        const auto keep = [&](bool wanted, LiveList<Behaviour>& list) {
            if (wanted) running ? list.Add(behaviour) : list.Remove(behaviour);
        };
        keep(behaviour.frameCalls.fixedUpdate, fixedUpdated);
        keep(behaviour.frameCalls.update, updated);
        keep(behaviour.frameCalls.lateUpdate, lateUpdated);
        // A behaviour switched off and on again before the next phase is queued twice; its started
        // flag makes the second entry do nothing.
        if (running && !behaviour.started) unstarted.emplace_back(behaviour);
    }

private:
    static void TellAll(const std::function<void(Behaviour&)>& tell) {
        for (Behaviour* behaviour : FindObjectsOfType<Behaviour>()) Guarded(behaviour, [&] { tell(*behaviour); });
    }

    void Run(LiveList<Behaviour>& list, void (Behaviour::*call)()) {
        // Comes first in each of the three phases, so Start precedes the first per-frame call
        // whichever phase that falls in.
        StartNewcomers();
        list.ForEach([call](Behaviour& behaviour) { (behaviour.*call)(); });
    }

    void StartNewcomers() {
        // Starting one behaviour may enable more.
        for (std::size_t index = 0; index < unstarted.size(); ++index) {
            Behaviour* behaviour = unstarted[index].Get();
            // The flag is set last in this test. A behaviour that is off by now keeps it false and
            // drops out of the queue, and Track queues it again when it next runs.
            if (!behaviour || !behaviour->IsActiveAndEnabled() || std::exchange(behaviour->started, true)) continue;
            Guarded(behaviour, [&] { behaviour->Start(); });
        }
        unstarted.clear();
    }

    std::vector<Weak<Behaviour>> unstarted;
    LiveList<Behaviour> fixedUpdated;
    LiveList<Behaviour> updated;
    LiveList<Behaviour> lateUpdated;
};

void Behaviour::OnRunningChanged() {
    Service<BehaviourLoop>().Track(*this);
}

void Behaviour::StopAllRoutines() {
    for (const RoutineHandle& routine : routines) routine.Stop();
    routines.clear();
}

} // namespace Engine
