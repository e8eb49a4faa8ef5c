#pragma once

#include <string>

#include "engine/Tween/Tween.h"
#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class WorldText;
}

namespace Quorvane2::inline SubCombat {

/// A pooled text that flies off a fighter and then returns to the pools by itself.
class FloatingText : public BaseMono {
public:
    void Initialize() override;
    void CleanUp() override;

protected:
    FloatingText() = default;

    Tween FadeTo(float alpha, float seconds);
    void Despawn();

    Ref<WorldText> text;
    std::string format = "{0}";

private:
    DESCRIBED(FloatingText);
};

/// A number that hops to the side that the hit came towards, and shrinks away.
class DamageText : public FloatingText {
public:
    void Set(float damage, const Vec3& pos, const Vec3& hitDir);

private:
    void Fly(const Vec3& pos, const Vec3& hitDir);
};

/// A word or an amount that rises and fades.
class StatusText : public FloatingText {
public:
    void CleanUp() override;
    void Set(const std::string& status, const Vec3& pos);

    /// From `Set` until it flies, unless the pools take it back first.
    bool IsWaiting() const { return waiting; }
    void Fly();

private:
    DESCRIBED(StatusText);

    float flyHeight = 2;
    float flyTime = 0.8f;

    Vec3 _pos;
    bool waiting = false;
};

} // namespace Quorvane2::inline SubCombat
