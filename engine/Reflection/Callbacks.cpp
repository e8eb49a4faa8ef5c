/*
 * Turns callbacks written in content into a target, a method and perhaps a fixed argument, and
 * later calls them. `Read` settles each entry once through `ReadCall`, so `Raise` only walks the
 * finished list and looks up no names. `Remap` redirects the same list to the copies an
 * `ObjectCopier` has made.
 */
#include "engine/Reflection/Callbacks.h"

#include <fmt/format.h>

#include "engine/Content/ContentReader.h"
#include "engine/Reflection/ObjectCopier.h"

namespace Engine {

namespace {

/// "Class.Method" or "Method".
struct MethodName {
    explicit MethodName(const ContentNode& node) : method(node.AsText()) {
        // "Door.Close" splits at the first dot into the owner `Door` and the method `Close`. Plain
        // "Close" leaves the owner null, and then any described class with such a method will do.
        const std::size_t dot = method.find('.');
        if (dot == std::string_view::npos) return;
        owner = Types::Find(method.substr(0, dot));
        if (!owner) node.Fail(fmt::format("unknown type '{}'", method.substr(0, dot)));
        method.remove_prefix(dot + 1);
    }

    bool IsOn(Object& object) const {
        const TypeInfo* type = Types::Find(typeid(object));
        if (!type || (owner && !type->DerivesFrom(*owner))) return false;
        // Either form counts here; `ReadCall` chooses between them once the target is known.
        return type->FindMethod(method, false) || type->FindMethod(method, true);
    }

    const TypeInfo* owner = nullptr;
    std::string_view method;
};

// Judges by declared types only. A payload declared as a base may go to a parameter of a subclass,
// because the object raised later may well be one.
bool CanPass(const ValueType& payload, const ValueType& parameter) {
    if (*payload.cppType == *parameter.cppType || *parameter.cppType == typeid(Any)) return true;
    if (payload.kind != ValueKind::Reference || parameter.kind != ValueKind::Reference) return false;
    // Whether an object has an interface is only known once it is there.
    const TypeInfo* given = Types::Find(*payload.cppType);
    const TypeInfo* wanted = Types::Find(*parameter.cppType);
    return !given || !wanted || given->DerivesFrom(*wanted) || wanted->DerivesFrom(*given);
}

} // namespace

void BoundCalls::Read(ContentReader& reader, const ContentNode& node, const ValueType* payload) {
    calls.clear();
    for (const ContentNode* item : node.OneOrMany()) {
        // Caught per item, so one bad callback is left out and the rest of the list still loads.
        try {
            calls.push_back(ReadCall(reader, *item, payload));
        } catch (const ContentError& mistake) {
            if (!mistake.followsAnother) reader.Report(mistake.place, mistake.what());
        }
    }
}

BoundCalls::Call BoundCalls::ReadCall(ContentReader& reader, const ContentNode& node, const ValueType* payload) {
    const ContentNode* written = node.IsMap() ? node.Find("call") : &node;
    if (!written) node.Fail("a callback needs a 'call'");
    for (const ContentNode::Item& item : node.items) {
        if (node.IsMap() && item.key != "call" && item.key != "on" && item.key != "arg") {
            item.value->Fail(fmt::format("a callback has 'on', 'call' and 'arg', but no '{}'", item.key));
        }
    }

    const MethodName name(*written);
    const ContentNode* on = node.Find("on");
    Object& target = reader.Resolve(
        on ? *on : node, on ? std::string_view(on->AsText()) : "^", [&](Object& each) { return name.IsOn(each); },
        fmt::format("method {}", written->text));
    const MethodInfo* plain = TypeOf(target).FindMethod(name.method, false);
    const MethodInfo* taking = TypeOf(target).FindMethod(name.method, true);

    if (const ContentNode* argument = node.Find("arg")) {
        if (!taking) argument->Fail(fmt::format("{} takes no argument", written->text));
        return {target, taking, taking->readArgument(reader, *argument)};
    }
    // A written 'arg' comes first, then the payload, then the form without a parameter. With
    // `Show()` and `Show(int)`, an event carrying an int binds the second, and one carrying
    // nothing binds the first.
    if (taking && payload && CanPass(*payload, *taking->parameter)) return {target, taking};
    if (plain) return {target, plain};
    // With no plain form left, `taking` must be set, since the target was accepted for having one
    // of the two.
    node.Fail(fmt::format("{} takes {}, which this event does not carry: give it an 'arg'", written->text,
                          Types::ShortName(*taking->parameter->cppType)));
}

void BoundCalls::Remap(const ObjectCopier& copier) {
    for (Call& call : calls) {
        call.target = copier.Remapped(call.target.Get());
        // Only arguments that hold an object need redirecting; numbers and text stay as read.
        if (call.fixedArgument && call.fixedArgument->GetObject()) {
            call.fixedArgument = copier.Remapped(call.fixedArgument->GetObject());
        }
    }
}

void BoundCalls::Raise(const Any& payload) const {
    for (const Call& call : calls) {
        if (call.target) call.method->invoke(*call.target, call.fixedArgument ? *call.fixedArgument : payload);
    }
}

} // namespace Engine
