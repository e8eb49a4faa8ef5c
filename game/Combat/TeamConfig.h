#pragma once

#include "engine/Scene/Layer.h"
#include "framework/Core/BaseSO.h"
#include "game/Collection/DamageTakerCollection.h"

namespace Quorvane2::inline Combat {

/// Which of its team's masks an attack uses.
enum class LayerMaskType { DamageLayer, HitBoxLayer, EnemyHitBoxLayer };

/// One side of a fight. Each team's enemies are the other's allies.
class TeamConfig : public BaseSO {
public:
    Ref<DamageTakerCollection> allyCollection;
    Ref<DamageTakerCollection> enemyCollection;
    Ref<DamageTakerCollection> breakableCollection; ///< What the hero aims at when no enemy is near.
    LayerMask damageLayer;                          ///< Its missiles.
    LayerMask hitBoxLayer;                          ///< Its own bodies.
    LayerMask enemyHitBoxLayer;                     ///< What its attacks scan.
    int index = 0;

    int Index() const { return index; }
    LayerMask GetLayerMask(LayerMaskType layerMaskType) const;

    void Validate(Validation& check) const override;
};

} // namespace Quorvane2::inline Combat
