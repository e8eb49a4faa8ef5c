#pragma once

#include <string>

#include "engine/Render/Renderer.h"
#include "game/Skills/Indicator/AttackIndicator.h"

namespace Quorvane2::inline Skills {

/// A renderer's fill and colour, each going from a start to an end. Content sets these on the indicator itself.
class IndicatorFill {
public:
    void SetColor(const Color& color) { indicatorRenderer->Values().SetColor(std::string_view(colorName), color); }
    void SetFadeValue(float value) { indicatorRenderer->Values().SetFloat(std::string_view(valueName), value); }

    /// Shows both as they are at `t`, from 0 to 1.
    void UpdateValues(float t);

protected:
    ~IndicatorFill() = default;

    /// Adds these fields to an indicator's description.
    template <class Builder>
    static void DescribeFill(Builder& type);

    Ref<Renderer> indicatorRenderer;
    std::string valueName; ///< This and the next name values of the renderer's shader.
    std::string colorName;
    Color startColor;
    Color endColor;
    float startValue = 0;
    float endValue = 0;
};

/// A warning of a fixed size that fills by itself.
class MaterialModifyAttackIndicator : public AttackIndicator, public IndicatorFill {
public:
    void Setup(const AttackIndicatorData& attackIndicatorData) override;
    void DoUpdate(const Transform* source, const Vec3& targetPos, const Vec3& targetDirection, float range,
                  float radius) override;

private:
    DESCRIBED(MaterialModifyAttackIndicator);

    float duration = 0;
    float _startTime = 0; ///< Seconds shown so far.
};

/// A warning that its skill places, scales and fills.
class MaterialModifyIndicator : public BaseMono, public IndicatorFill {
public:
    /// Fills from the start over `duration` seconds.
    void StartUpdate(float duration);
    void CleanUp() override;

private:
    DESCRIBED(MaterialModifyIndicator);
};

} // namespace Quorvane2::inline Skills
