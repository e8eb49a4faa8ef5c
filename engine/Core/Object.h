#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {

class Object;
class Validation;

/// What the handles to one object share. It outlives the object for as long as any handle is left.
struct Lifeline {
    Object* object = nullptr;  ///< Null once the object has been freed.
    std::uint64_t serial = 0;  ///< Order of creation: the only order that handles have.
    std::uint32_t owners = 0;  ///< `Ref`s.
    std::uint32_t handles = 1; ///< `Ref`s, `Weak`s and the object itself.
    bool counted = false;      ///< Freed when the last owner lets go, rather than by a scene or a scope.
    bool destroyed = false;
    bool doomed = false; ///< Waiting for the end of the frame.
};

/// Base of everything that has identity: scene objects, components, assets, their copies and saved records.
/// Nothing is freed in mid-frame, so `T&` and `T*` are safe as parameters and locals. What is stored is a `Ref`.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// True from the moment a scene object or component is destroyed until it is freed at the end of the frame.
    bool IsDestroyed() const { return lifeline->destroyed; }

    /// Unique within one engine, rising in order of creation.
    std::uint64_t Serial() const { return lifeline->serial; }

    /// How a log line names this object.
    virtual std::string ToString() const;

    /// Reports settings that would hang or crash this object. Run by `quorvane-check`, with all content loaded.
    virtual void Validate(Validation&) const {}

    /// Runs once the fields have been read from content, or copied from another object.
    virtual void OnAssetLoaded() {}

    Lifeline& GetLifeline() const { return *lifeline; }

private:
    Lifeline* lifeline;
};

/// Frees objects when the frame ends.
namespace Lifetime {

/// Hands an object made with `new` over to the engine. A counted one lives while a `Ref` holds it; any other until
/// it is doomed.
void Adopt(Object& object, bool counted);

/// Frees the object at the end of the frame, unless it is counted and has an owner again by then.
void Doom(Lifeline& lifeline);

void FreeDoomed();
void FreeAll();

/// How many objects the engine holds.
std::size_t LiveObjects();

} // namespace Lifetime

} // namespace Engine
