#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Core/BaseMono.h"
#include "framework/DataType/ShortDouble.h"
#include "tests/support/EngineTest.h"

namespace Velmora {

/// What the probes of the running engine have seen since the last look, joined by spaces.
std::string TakeJournal();
void Journal(const std::string& entry);

/// Notes each step of its lifecycle as "<object>.<step>", and lets a test act in it.
class LifecycleProbe : public BaseMono {
public:
    void BindVariable() override;
    void ListenEvents() override { Note("listen"); }
    void DoEnable() override { Note("enable"); }
    void Initialize() override { Note("init"); }
    void EarlyTick() override { Note("early"); }
    void Tick() override { Note("tick"); }
    void LateTick() override { Note("late"); }
    void FixedTick() override { Note("fixed"); }
    void CleanUp() override { Note("clean"); }
    void DoDisable() override { Note("disable"); }
    void StopListenEvents() override { Note("unlisten"); }
    void UnbindVariable() override;

    std::vector<std::string> steps; ///< Those to note; all when empty.
    std::function<void(const std::string& step)> onStep;

private:
    void Note(const std::string& step);
};

/// A target for responses, which notes what it is given.
class ResponseProbe : public Component {
public:
    void Plain() { Journal("plain"); }
    void Flag(bool value) { Journal(value ? "true" : "false"); }
    void Whole(int value) { Journal("int:" + std::to_string(value)); }
    void Real(float value) { Journal("float:" + Any(value).ToString()); }
    void Precise(double value) { Journal("double:" + Any(value).ToString()); }
    void Held(const Any& value) { Journal("any:" + value.ToString()); }
    void Amount(ShortDouble value) { Journal("amount:" + value.ToString()); }
    void Text(const std::string& value) { Journal(value); }
    void Thing(Object* value) { Journal(value ? value->ToString() : "none"); }
};

} // namespace Velmora
