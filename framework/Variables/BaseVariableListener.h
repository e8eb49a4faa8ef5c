#pragma once

#include "framework/Events/BaseEventListener.h"
#include "framework/Variables/BaseVariable.h"

namespace Velmora::inline Variables {

/// Listens to a variable. With `setOnEnable` it also passes on the current value when enabled and when initialised.
template <class TVariable, class Listener = BaseEventListener<TVariable>>
class BaseVariableListener : public Listener {
public:
    void DoEnable() override {
        Listener::DoEnable();
        Push();
    }

    void Initialize() override {
        Listener::Initialize();
        Push();
    }

    ENGINE_GENERIC(BaseVariableListener, Listener) { FIELD(setOnEnable); }

protected:
    BaseVariableListener() = default;

    bool setOnEnable = false;

private:
    void Push() {
        if (setOnEnable && this->event) this->OnEventRaised(this->event->Value());
    }
};

} // namespace Velmora::inline Variables
