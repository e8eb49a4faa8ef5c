/*
 * Animates pooled texts with tweens and gives each back to the pools when its last tween
 * completes. A `DamageText` flies as soon as it is set, while a `StatusText` only stores its place
 * in `Set` and waits for a separate call to `Fly`. The tweens carry the text as their target,
 * which lets `CleanUp` kill them together.
 */
#include "game/SubCombat/FloatingTexts.h"

#include "engine/Canvas/Text/WorldText.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "framework/ObjectPooling/Pools.h"

namespace Quorvane2::inline SubCombat {

namespace {

/// Seconds for which a text is fully there.
constexpr float FadeDelay = 0.5f;

} // namespace

ENGINE_TYPE(FloatingText, BaseMono) {
    FIELD(text).Required();
    FIELD(format);
}

ENGINE_TYPE(DamageText, FloatingText) {}

ENGINE_TYPE(StatusText, FloatingText) {
    FIELD(flyHeight);
    FIELD(flyTime).AtLeast(0);
}

// Undoes the shrinking and fading of the last flight, since the same object is used again.
void FloatingText::Initialize() {
    BaseMono::Initialize();
    GetTransform().SetLocalScale(Vec3(1));
    text->SetAlpha(1);
}

// A tween left running could move, fade or despawn the object during its next use.
void FloatingText::CleanUp() {
    BaseMono::CleanUp();
    Tweens::Kill(this);
}

Tween FloatingText::FadeTo(float alpha, float seconds) {
    return Tweens::Value(this, text->Alpha(), alpha, seconds, [this](float value) { text->SetAlpha(value); })
        .SetDelay(FadeDelay);
}

void FloatingText::Despawn() {
    pools->Despawn(GetSceneObject());
}

void DamageText::Set(float damage, const Vec3& pos, const Vec3& hitDir) {
    text->SetText(Format(format, RoundToInt(damage)));
    Fly(pos, hitDir);
}

void DamageText::Fly(const Vec3& pos, const Vec3& hitDir) {
    constexpr float HopHeight = 2;
    constexpr float HopTime = 1;
    constexpr float FadeTime = 0.3f;

    GetTransform().SetPosition(pos);
    const Vec3 side = hitDir.x > 0 ? Axis::Right : Axis::Left;
    Tweens::Jump(GetTransform(), pos + side, HopHeight, 1, HopTime).SetTarget(this);
    FadeTo(0, FadeTime);
    // Shrinking starts at 0.5 seconds and lasts 0.5, so it ends with the hop at 1 second. The fade
    // is over by 0.8, so despawning here cuts nothing short.
    Tweens::Scale(GetTransform(), Vec3(0), HopTime - FadeDelay).SetDelay(FadeDelay).SetTarget(this).OnComplete([this] {
        Despawn();
    });
}

void StatusText::CleanUp() {
    FloatingText::CleanUp();
    waiting = false;
}

void StatusText::Set(const std::string& status, const Vec3& pos) {
    text->SetText(Format(format, status));
    _pos = pos;
    waiting = true;
}

void StatusText::Fly() {
    constexpr float LastAlpha = 0.2f;

    waiting = false;
    GetTransform().SetPosition(_pos);
    Tweens::MoveY(GetTransform(), _pos.y + flyHeight, flyTime).SetTarget(this);
    // With a `flyTime` of 0.8 the fade lasts 0.3 seconds after its delay of 0.5, and so ends
    // together with the rise.
    FadeTo(LastAlpha, flyTime - FadeDelay).OnComplete([this] { Despawn(); });
}

} // namespace Quorvane2::inline SubCombat
