#pragma once

#include <string>

#include "engine/Content/Asset.h"
#include "framework/Core/Entity.h"

namespace Velmora::inline Core {

/// Base of every asset of the framework and the game. The engine never enables one: its owner does.
class BaseSO : public Asset, public Entity {
public:
    /// The key of its saved state. A copy has the id of its source.
    virtual const std::string& Id() const { return id; }

    void Enable() { RunEnableSteps(); }
    void Disable() { RunDisableSteps(); }

    /// A run-time copy with the same designer's fields and fresh state; empty when this is not a `T`.
    template <class T = BaseSO>
    Ref<T> CreateCopy() const {
        return MakeCopy().As<T>();
    }

    /// The authored asset behind a copy, however many copies lie between; null for an authored asset.
    BaseSO* GetOriginal() const { return original.Get(); }
    bool IsInstanceOf(const Ref<BaseSO>& other) const { return original && original == other; }
    bool IsSameOriginal(const Ref<BaseSO>& other) const { return original && other && original == other->original; }

protected:
    BaseSO() = default;

    /// The last step of `CreateCopy`, run on the copy: the place to copy nested assets or run-time state.
    virtual void OnCopiedFrom(const BaseSO& /*source*/) {}

    std::string id;

private:
    DESCRIBED(BaseSO);

    Ref<BaseSO> MakeCopy() const;

    Ref<BaseSO> original;
};

} // namespace Velmora::inline Core
