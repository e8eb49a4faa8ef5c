#include "game/Combat/TeamConfig.h"

#include <bit>
#include <stdexcept>

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Combat {

ENGINE_ENUM(LayerMaskType, DamageLayer, HitBoxLayer, EnemyHitBoxLayer);

ENGINE_TYPE(TeamConfig, BaseSO) {
    FIELD(allyCollection).Required();
    FIELD(enemyCollection).Required();
    FIELD(breakableCollection);
    FIELD(damageLayer);
    FIELD(hitBoxLayer);
    FIELD(enemyHitBoxLayer);
    FIELD(index);
}

LayerMask TeamConfig::GetLayerMask(LayerMaskType layerMaskType) const {
    switch (layerMaskType) {
    case LayerMaskType::DamageLayer: return damageLayer;
    case LayerMaskType::HitBoxLayer: return hitBoxLayer;
    case LayerMaskType::EnemyHitBoxLayer: return enemyHitBoxLayer;
    }
    throw std::out_of_range("layerMaskType");
}

void TeamConfig::Validate(Validation& check) const {
    check.Require(std::has_single_bit(hitBoxLayer.bits), "hitBoxLayer", "must be exactly one layer");
    check.Require(std::has_single_bit(enemyHitBoxLayer.bits), "enemyHitBoxLayer", "must be exactly one layer");
}

} // namespace Quorvane2::inline Combat
