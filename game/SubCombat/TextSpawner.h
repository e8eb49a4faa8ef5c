#pragma once

#include <deque>
#include <string>

#include "engine/Math/Vectors.h"
#include "framework/Core/BaseSO.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline SubCombat {

class DamageText;
class StatusText;

/// Floats texts over fighters. Damage shows at once; words, heals and experience queue up, so that they do not overlap.
/// A kind that has no template shows nothing.
class TextSpawner : public BaseSO {
public:
    void SpawnPlayerPhysicText(float value, const Vec3& pos, const Vec3& hitDir);
    void SpawnPhysicText(float value, const Vec3& pos, const Vec3& hitDir);
    void SpawnFireText(float value, const Vec3& pos, const Vec3& hitDir);
    void SpawnIceText(float value, const Vec3& pos, const Vec3& hitDir);
    void SpawnPoisonText(float value, const Vec3& pos, const Vec3& hitDir);
    void SpawnElectricText(float value, const Vec3& pos, const Vec3& hitDir);
    void SpawnBleedText(float value, const Vec3& pos, const Vec3& hitDir);
    void SpawnCriticalText(float value, const Vec3& pos, const Vec3& hitDir);
    void SpawnText(const Ref<DamageText>& textTemplate, float value, const Vec3& pos, const Vec3& hitDir);

    void SpawnStatusText(const std::string& text, const Vec3& pos);

    /// Rounded up; nothing below 1.
    void SpawnHealText(float amount, const Vec3& pos);

    /// Rounded towards zero; nothing for 0.
    void SpawnExpText(double value, const Vec3& pos);

    /// The names of skills are not shown.
    void SpawnSkillText(const std::string& /*text*/, const Vec3& /*pos*/) {}

    /// Releases queued texts at a fixed rate, however many actors call it.
    void Tick() override;

private:
    DESCRIBED(TextSpawner);

    struct TextQueue {
        std::deque<Ref<StatusText>> waiting;
        float lastRelease = 0;
    };

    void Enqueue(TextQueue& queue, const Ref<StatusText>& textTemplate, const std::string& text, const Vec3& pos);
    static void ReleaseNext(TextQueue& queue);

    Ref<DamageText> playerPhysicalTextTemplate;
    Ref<DamageText> physicalTextTemplate;
    Ref<DamageText> fireTextTemplate;
    Ref<DamageText> iceTextTemplate;
    Ref<DamageText> poisonTextTemplate;
    Ref<DamageText> electricTextTemplate;
    Ref<DamageText> bleedTextTemplate;
    Ref<DamageText> criticalTextTemplate;
    Ref<StatusText> statusTextTemplate;
    Ref<StatusText> healTextTemplate;
    Ref<StatusText> skillTextTemplate;
    Ref<StatusText> expTextTemplate;

    TextQueue _statusTextQueue;
    TextQueue _expTextQueue;
};

} // namespace Quorvane2::inline SubCombat
