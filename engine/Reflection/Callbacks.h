#pragma once

#include <vector>

#include "engine/Core/Any.h"
#include "engine/Reflection/ValueType.h"

namespace Engine {

struct MethodInfo;

/// The part of a list of callbacks that does not depend on its payload.
class BoundCalls {
public:
    bool Empty() const { return calls.empty(); }
    std::size_t Count() const { return calls.size(); }

    /// `payload` is the type of what will be raised, or null.
    void Read(ContentReader& reader, const ContentNode& node, const ValueType* payload);
    void Remap(const ObjectCopier& copier);

protected:
    void Raise(const Any& payload) const;

private:
    struct Call {
        Ref<Object> target;
        const MethodInfo* method = nullptr;
        std::optional<Any> fixedArgument;
    };

    static Call ReadCall(ContentReader& reader, const ContentNode& node, const ValueType* payload);

    std::vector<Call> calls;
};

/// Methods that content has bound, called in the order written, each with the payload, a fixed argument or nothing:
///     onOpened: [Door.Close, {on: ./Lamp, call: SetActive, arg: true}, {on: events/gate_opened, call: Raise}]
/// A target that has been destroyed is passed over. An exception reaches the caller.
template <class Payload = void>
class Callbacks : public BoundCalls {
public:
    using PayloadType = Payload;

    void Invoke(const Payload& payload) const {
        if (!Empty()) Raise(Any(payload));
    }
};

template <>
class Callbacks<void> : public BoundCalls {
public:
    using PayloadType = void;

    void Invoke() const { Raise({}); }
};

template <std::derived_from<BoundCalls> List>
void ReadContent(ContentReader& reader, const ContentNode& node, List& callbacks) {
    if constexpr (std::is_void_v<typename List::PayloadType>) {
        callbacks.Read(reader, node, nullptr);
    } else {
        callbacks.Read(reader, node, &ValueTypeOf<typename List::PayloadType>());
    }
}

} // namespace Engine
