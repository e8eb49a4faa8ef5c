/*
 * Moves a shader's fill value and colour from a start to an end while a warning is shown. One kind
 * counts its own time in `DoUpdate` and places itself; the other is started by a call and driven
 * by a tween. Both end in `UpdateValues`.
 */
#include "game/Skills/Indicator/MaterialIndicators.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Tween/Tween.h"

namespace Quorvane2::inline Skills {

template <class Builder>
void IndicatorFill::DescribeFill(Builder& type) {
    FIELD(indicatorRenderer).Required();
    FIELD(valueName);
    FIELD(colorName);
    FIELD(startColor);
    FIELD(endColor);
    FIELD(startValue);
    FIELD(endValue);
}

ENGINE_TYPE(MaterialModifyAttackIndicator, AttackIndicator) {
    FIELD(duration).AtLeast(0);
    MaterialModifyAttackIndicator::DescribeFill(type);
}

ENGINE_TYPE(MaterialModifyIndicator, BaseMono) {
    MaterialModifyIndicator::DescribeFill(type);
}

void IndicatorFill::UpdateValues(float t) {
    SetFadeValue(Lerp(startValue, endValue, t));
    SetColor(Lerp(startColor, endColor, t));
}

void MaterialModifyAttackIndicator::Setup(const AttackIndicatorData& attackIndicatorData) {
    AttackIndicator::Setup(attackIndicatorData);
    // A pooled warning would otherwise go on from the fill it last reached.
    _startTime = 0;
}

void MaterialModifyAttackIndicator::DoUpdate(const Transform* source, const Vec3& targetPos,
                                             const Vec3& targetDirection, float, float) {
    GetSceneObject().SetActive(true);
    _startTime += Time::DeltaTime();
    // After 0.5 of 2 seconds this is 0.25. A duration of 0 shows the end at once and avoids the
    // division.
    UpdateValues(duration > 0 ? _startTime / duration : 1);
    GetTransform().SetPositionAndRotation(data.PositionFor(source, targetPos), data.RotationFor(targetDirection));
}

void MaterialModifyIndicator::StartUpdate(float duration) {
    // Shows the start now, without waiting for the tween's first step.
    UpdateValues(0);
    Tweens::Value(this, 0.0f, 1.0f, duration, [this](float t) { UpdateValues(t); });
}

void MaterialModifyIndicator::CleanUp() {
    Tweens::Kill(this);
}

} // namespace Quorvane2::inline Skills
