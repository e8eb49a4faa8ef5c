/*
 * Gathers what probe components see while the engine runs into one string held by a service, which
 * a test reads and empties in a single call, so that callback order can be compared as plain text.
 */
#include "tests/framework/Probes.h"

#include <algorithm>

#include "engine/Core/Service.h"
#include "engine/Reflection/Describe.h"

namespace Velmora {
namespace {

struct ProbeJournal {
    std::string text;
};

} // namespace

ENGINE_TYPE(LifecycleProbe, BaseMono) {
    FIELD(steps);
}

ENGINE_TYPE(ResponseProbe, Component) {
    METHOD(Plain);
    METHOD(Flag);
    METHOD(Whole);
    METHOD(Real);
    METHOD(Precise);
    METHOD(Held);
    METHOD(Amount);
    METHOD(Text);
    METHOD(Thing);
}

std::string TakeJournal() {
    return std::exchange(Service<ProbeJournal>().text, "");
}

void Journal(const std::string& entry) {
    std::string& text = Service<ProbeJournal>().text;
    text += text.empty() ? entry : " " + entry;
}

void LifecycleProbe::BindVariable() {
    BaseMono::BindVariable();
    Note("bind");
}

void LifecycleProbe::UnbindVariable() {
    BaseMono::UnbindVariable();
    Note("unbind");
}

void LifecycleProbe::Note(const std::string& step) {
    // The list limits only the journal; onStep below is called for each step, listed or not.
    if (steps.empty() || std::ranges::count(steps, step) > 0) Journal(GetSceneObject().Name() + "." + step);
    if (onStep) onStep(step);
}

} // namespace Velmora
