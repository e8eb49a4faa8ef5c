/*
 * Loads an entry on demand and shares the load between copies of a reference, through the state
 * they all point to. A load is completed once, either in a posted frame task or at once by
 * LoadNow, and may be released at any time.
 */
#include "engine/Content/AssetRef.h"

#include "engine/Content/Content.h"
#include "engine/Content/ContentReader.h"
#include "engine/Content/ObjectPath.h"
#include "engine/Core/Frame.h"

namespace Engine {

struct LoadHandle::Operation {
    std::string entry;
    Ref<Object> result;
    bool done = false;
    bool released = false;

    void Complete() {
        // The posted task still comes after LoadNow has completed the load, and then has nothing
        // left to do. A load released before its turn never asks for the content.
        if (done || released) return;
        done = true;
        result = Content::Find<Object>(entry);
        if (!result) Log::Error("Cannot load '{}'", entry);
    }
};

struct AssetRefBase::State {
    std::string entry;
    LoadHandle current;
};

bool LoadHandle::IsValid() const {
    return operation && !operation->released;
}

bool LoadHandle::IsDone() const {
    return IsValid() && operation->done;
}

Object* LoadHandle::Result() const {
    return IsValid() ? operation->result.Get() : nullptr;
}

void LoadHandle::Release() const {
    if (operation) operation->released = true;
}

AssetRefBase::AssetRefBase(std::string entry) {
    if (!entry.empty()) state = std::make_shared<State>(std::move(entry));
}

const std::string& AssetRefBase::Name() const {
    static const std::string none;
    return state ? state->entry : none;
}

LoadHandle AssetRefBase::Operation() const {
    return state ? state->current : LoadHandle();
}

LoadHandle AssetRefBase::LoadAsync(Delegate<> onDone) const {
    LoadHandle handle = Operation();
    // A released load is not revived: a new operation takes its place, and handles to the old one
    // stay invalid.
    if (!handle.IsValid()) handle.operation = std::make_shared<LoadHandle::Operation>(Name());
    if (state) state->current = handle;
    Frame::Post({nullptr, [handle, onDone] {
                     handle.operation->Complete();
                     // Runs after a failed load too; the handle's result tells which it was.
                     if (handle.IsValid()) onDone();
                 }});
    return handle;
}

void AssetRefBase::LoadNow() const {
    if (state) LoadAsync().operation->Complete();
}

Object* AssetRefBase::Loaded(const ValueType& reference) const {
    Object* entry = Operation().Result();
    return entry ? FirstAccepted(*entry, reference.accepts) : nullptr;
}

std::string ReadEntryName(ContentReader& reader, const ContentNode& node, const ValueType& reference) {
    return node.IsNull() ? "" : reader.ResolveLazily(node, reference);
}

} // namespace Engine
