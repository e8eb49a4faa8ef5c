/*
 * Spawns pooled texts from one template per kind. Damage goes through `SpawnText` and flies at
 * once. Status words and heals share one queue and experience has another; `Enqueue` prepares
 * those texts hidden, and `Tick` later shows them one by one. Nothing in the queues appears unless
 * `Tick` is called.
 */
#include "game/SubCombat/TextSpawner.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/SubCombat/FloatingTexts.h"

namespace Quorvane2::inline SubCombat {

ENGINE_TYPE(TextSpawner, BaseSO) {
    FIELD(playerPhysicalTextTemplate);
    FIELD(physicalTextTemplate);
    FIELD(fireTextTemplate);
    FIELD(iceTextTemplate);
    FIELD(poisonTextTemplate);
    FIELD(electricTextTemplate);
    FIELD(bleedTextTemplate);
    FIELD(criticalTextTemplate);
    FIELD(statusTextTemplate);
    FIELD(healTextTemplate);
    FIELD(skillTextTemplate);
    FIELD(expTextTemplate);
}

void TextSpawner::SpawnPlayerPhysicText(float value, const Vec3& pos, const Vec3& hitDir) {
    SpawnText(playerPhysicalTextTemplate, value, pos, hitDir);
}

void TextSpawner::SpawnPhysicText(float value, const Vec3& pos, const Vec3& hitDir) {
    SpawnText(physicalTextTemplate, value, pos, hitDir);
}

void TextSpawner::SpawnFireText(float value, const Vec3& pos, const Vec3& hitDir) {
    SpawnText(fireTextTemplate, value, pos, hitDir);
}

void TextSpawner::SpawnIceText(float value, const Vec3& pos, const Vec3& hitDir) {
    SpawnText(iceTextTemplate, value, pos, hitDir);
}

void TextSpawner::SpawnPoisonText(float value, const Vec3& pos, const Vec3& hitDir) {
    SpawnText(poisonTextTemplate, value, pos, hitDir);
}

void TextSpawner::SpawnElectricText(float value, const Vec3& pos, const Vec3& hitDir) {
    SpawnText(electricTextTemplate, value, pos, hitDir);
}

void TextSpawner::SpawnBleedText(float value, const Vec3& pos, const Vec3& hitDir) {
    SpawnText(bleedTextTemplate, value, pos, hitDir);
}

void TextSpawner::SpawnCriticalText(float value, const Vec3& pos, const Vec3& hitDir) {
    SpawnText(criticalTextTemplate, value, pos, hitDir);
}

void TextSpawner::SpawnText(const Ref<DamageText>& textTemplate, float value, const Vec3& pos, const Vec3& hitDir) {
    if (textTemplate) pools->Spawn(textTemplate).Set(value, pos, hitDir);
}

void TextSpawner::SpawnStatusText(const std::string& text, const Vec3& pos) {
    Enqueue(_statusTextQueue, statusTextTemplate, text, pos);
}

void TextSpawner::SpawnHealText(float amount, const Vec3& pos) {
    if (amount >= 1) Enqueue(_statusTextQueue, healTextTemplate, std::to_string(CeilToInt(amount)), pos);
}

// The whole part decides: 0.9 shows nothing and 2.9 shows 2.
void TextSpawner::SpawnExpText(double value, const Vec3& pos) {
    if (const int whole = ToInt(value)) Enqueue(_expTextQueue, expTextTemplate, std::to_string(whole), pos);
}

void TextSpawner::Enqueue(TextQueue& queue, const Ref<StatusText>& textTemplate, const std::string& text,
                          const Vec3& pos) {
    if (!textTemplate) return;
    StatusText& spawned = pools->Spawn(textTemplate);
    spawned.Set(text, pos);
    // The text is taken from the pool now but stays inactive until `ReleaseNext` picks it, so it
    // cannot be seen at its old place.
    spawned.GetSceneObject().SetActive(false);
    queue.waiting.push_back(spawned);
}

void TextSpawner::Tick() {
    BaseSO::Tick();
    // Each queue keeps its own release time, so a run of experience texts does not hold up the
    // status texts.
    ReleaseNext(_statusTextQueue);
    ReleaseNext(_expTextQueue);
}

void TextSpawner::ReleaseNext(TextQueue& queue) {
    constexpr float ReleaseInterval = 0.05f;

    // Lets through at most one text per 0.05 seconds and queue. Further calls at the same moment
    // stop here, because `lastRelease` already equals the current time.
    if (queue.waiting.empty() || Time::Now() - queue.lastRelease <= ReleaseInterval) return;
    queue.lastRelease = Time::Now();
    // Texts that are gone or no longer waiting are dropped within the same call, so they do not
    // use up a release. The loop ends with the first text that can fly.
    while (!queue.waiting.empty()) {
        StatusText* text = queue.waiting.front().Get();
        queue.waiting.pop_front();
        if (!text || !text->IsWaiting()) continue; // left over from a room that has ended
        text->GetSceneObject().SetActive(true);
        return text->Fly();
    }
}

} // namespace Quorvane2::inline SubCombat
