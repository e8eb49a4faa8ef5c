#pragma once

#include <string>

#include "framework/Events/BaseEvent.h"

namespace Velmora::inline Variables {

template <class T>
class IVariable {
public:
    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;

protected:
    ~IVariable() = default;
};

/// A variable's dealings with the save, kept out of the template.
namespace SavedValues {

bool Contains(const std::string& id);

/// The entry, converted to `wanted` by the store's rule where that is a number, a flag, a text or an enumeration.
Any Read(const std::string& id, const ValueType& wanted);
void Store(const std::string& id, Any value);
void Write();
void ValidateId(const std::string& id, Validation& check);

} // namespace SavedValues

/// A value that components share, and a channel of its changes. A savable one lives in the save under its `id`; a
/// record is then the very object that the save holds, so it is changed in place and followed by `Save`.
template <class T>
class BaseVariable : public BaseEvent<T>, public IVariable<T> {
public:
    /// A savable variable reads the save every time, and so follows a restored one.
    T Value() const override {
        if (isSavable) {
            if (!SavedValues::Contains(this->id)) SavedValues::Store(this->id, CreateCopyInitializeValue());
            Load();
        }
        return runtimeValue;
    }

    /// With `isRaiseEvent` every set is raised, changed or not. No file is written.
    void SetValue(T value) override {
        runtimeValue = value;
        if (isSavable) SavedValues::Store(this->id, value);
        if (isRaiseEvent) this->Raise(std::move(value));
    }

    /// Puts the value into the save; with `write`, also asks for the file to be written.
    virtual void Save(bool write) {
        if (!isSavable) return;
        if (!loaded) Load();
        SavedValues::Store(this->id, runtimeValue);
        if (write) SavedValues::Write();
    }

    const T& InitializeValue() const { return initializeValue; }

    /// What a fresh variable starts from. A variable of a record overrides it, or it shares the designer's own.
    virtual T CreateCopyInitializeValue() const { return initializeValue; }

    void OnAssetLoaded() override {
        runtimeValue = CreateCopyInitializeValue();
        loaded = false;
    }

    void Validate(Validation& check) const override {
        if (isSavable) SavedValues::ValidateId(this->id, check);
    }

    std::string ToString() const override { return Any(Value()).ToString(); }

    ENGINE_GENERIC(BaseVariable, BaseEvent<T>) {
        FIELD(initializeValue);
        FIELD(isSavable);
        FIELD(isRaiseEvent);
        METHOD(SetValue);
        METHOD(Save);
    }

protected:
    BaseVariable() = default;

    T initializeValue{};
    bool isSavable = false;
    bool isRaiseEvent = false;

    mutable T runtimeValue{};
    mutable bool loaded = false;

private:
    void Load() const {
        runtimeValue = SavedValues::Contains(this->id) ? SavedValues::Read(this->id, ValueTypeOf<T>()).template Get<T>()
                                                       : CreateCopyInitializeValue();
        loaded = true;
    }
};

} // namespace Velmora::inline Variables
