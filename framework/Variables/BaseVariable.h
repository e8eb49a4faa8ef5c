#pragma once

#include <string>

#include "framework/DataStorage/GameData.h"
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

/// Reports an id that is empty, or that other content saves under as well.
void ValidateSaveId(const std::string& id, Validation& check);

/// A value that components share, and a channel of its changes. A savable one lives in the save under its `id`; a
/// record is then the very object that the save holds, so it is changed in place and followed by `Save`.
template <class T>
class BaseVariable : public BaseEvent<T>, public IVariable<T> {
public:
    /// A savable variable reads the save every time, and so follows a restored one.
    T Value() const override {
        if (isSavable) {
            if (!IsStored()) GameData::Set(this->id, CreateCopyInitializeValue());
            Load();
        }
        return runtimeValue;
    }

    /// With `isRaiseEvent` every set is raised, changed or not. No file is written.
    void SetValue(T value) override {
        runtimeValue = value;
        if (isSavable) GameData::Set(this->id, value);
        if (isRaiseEvent) this->Raise(std::move(value));
    }

    /// Puts the value into the save; with `write`, also asks for the file to be written.
    virtual void Save(bool write) {
        if (!isSavable) return;
        if (!loaded) Load();
        GameData::Set(this->id, runtimeValue);
        if (write) GameData::Write();
    }

    const T& InitializeValue() const { return initializeValue; }

    /// What a fresh variable starts from. A variable of a record overrides it, or it shares the designer's own.
    virtual T CreateCopyInitializeValue() const { return initializeValue; }

    void OnAssetLoaded() override {
        runtimeValue = CreateCopyInitializeValue();
        loaded = false;
    }

    void Validate(Validation& check) const override {
        if (isSavable) ValidateSaveId(this->id, check);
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
    bool IsStored() const { return GameData::Contents().ContainsKey(this->id); }

    void Load() const {
        runtimeValue = IsStored() ? GameData::Get<T>(this->id) : CreateCopyInitializeValue();
        loaded = true;
    }
};

} // namespace Velmora::inline Variables
