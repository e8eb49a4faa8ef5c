#pragma once

#include "framework/Events/BaseConvertibleEventListener.h"
#include "framework/Variables/BaseVariableListener.h"
#include "framework/Variables/Variables.h"

namespace Velmora::inline Variables {

template <class TVariable>
using BaseConvertibleVariableListener = BaseVariableListener<TVariable, BaseConvertibleEventListener<TVariable>>;

class BooleanVariableListener : public BaseVariableListener<BooleanVariable> {
public:
    void OnEventRaised(const bool& data) override { BaseVariableListener::OnEventRaised(data != reverse); }

private:
    DESCRIBED(BooleanVariableListener);

    bool reverse = false;
};

class IntegerVariableListener : public BaseVariableListener<IntegerVariable> {};
class FloatVariableListener : public BaseVariableListener<FloatVariable> {};
class DoubleVariableListener : public BaseVariableListener<DoubleVariable> {};
class StringVariableListener : public BaseVariableListener<StringVariable> {};
class ShortDoubleVariableListener : public BaseVariableListener<ShortDoubleVariable> {};
class RectVariableListener : public BaseVariableListener<RectVariable> {};
class IntegerConvertibleVariableListener : public BaseConvertibleVariableListener<IntegerVariable> {};
class FloatConvertibleVariableListener : public BaseConvertibleVariableListener<FloatVariable> {};

/// Publishes its transform whenever it is enabled, and never takes it back.
class TransformVariableSetter : public BaseMono {
public:
    void BindVariable() override;

private:
    DESCRIBED(TransformVariableSetter);

    Ref<TransformVariable> transformVariable;
};

} // namespace Velmora::inline Variables
