#pragma once

#include <string>

#include "engine/Scene/Routine.h"
#include "framework/Core/BaseSO.h"
#include "game/Namespaces.h"

namespace Engine {
class Sprite;
}
namespace Quorvane2::inline Actors {
class IActor;
}
namespace Quorvane2::inline Combat {
struct DamageSourceData;
}

namespace Quorvane2::inline ParameterSystem {

/// A lasting effect on an actor: an enchantment, a gem's effect or a talent. Each owner attaches its own copy.
class Passive : public BaseSO {
public:
    enum class Operator { Less, Greater, Equal, LessOrEqual, GreaterOrEqual };

    /// Translated, and followed by the tier mark.
    std::string Title() const;
    virtual std::string GetDesc() const;

    /// The description's term.
    const std::string& Desc() const { return desc; }
    const Ref<Sprite>& Icon() const { return icon; }

    /// Each does nothing when repeated.
    void Attach(IActor& target);
    void Detach();

    bool Attached() const { return attached; }
    void SetAttached(bool value) { attached = value; }

    /// Of the actor it was last attached to.
    DamageSourceData GetDamageSourceData() const;

    void StartPerformRoutine();
    void StopPerformRoutine() { performRoutine.Stop(); }

protected:
    virtual void OnAttach() = 0;
    virtual void OnDetach() = 0;
    virtual Routine IEPerform();

    Ref<IActor> actor;

private:
    DESCRIBED(Passive);

    std::string title;
    std::string titleBonus;
    Ref<Sprite> icon;
    std::string desc;
    bool attached = false;
    RoutineHandle performRoutine;
};

} // namespace Quorvane2::inline ParameterSystem
