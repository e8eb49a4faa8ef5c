/*
 * Switches on one visual part for each bonus of a buff that is above 0.
 */
#include "game/SubActions/Area/TomeBloomBuffFx.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(TomeBloomBuffFx, BaseMono) {
    FIELD(masterTransform).Required();
    FIELD(damageBuff).Required();
    FIELD(damageReductionBuff).Required();
    FIELD(atkSpeedBuff).Required();
    FIELD(healBuff).Required();
}

// The bonuses are read once, through WhileValid, so an expired buff shows no parts. Nothing here
// hides a part when its bonus lapses later.
void TomeBloomBuffFx::Setup(const TomeBloomBuff& buff, const Vec3& pos) {
    masterTransform->SetLocalPosition(pos);
    damageBuff->SetActive(buff.DamageBonus() > 0);
    damageReductionBuff->SetActive(buff.DamageReductionBonus() > 0);
    atkSpeedBuff->SetActive(buff.AttackSpeedBonus() > 0);
    healBuff->SetActive(buff.HealRateBonus() > 0);
}

} // namespace Quorvane2::inline SubActions
