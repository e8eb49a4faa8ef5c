#pragma once

#include <string>

#include "engine/Math/Vectors.h"
#include "engine/Scene/Component.h"

namespace Engine {

class Model;

/// Keeps a child of a model's object on one of the model's parts: a weapon, a hit box, a pivot. Its scale stays its
/// own.
class PartFollower : public Component {
public:
    void Validate(Validation& check) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBED(PartFollower);
    friend class Model;

    Model* ModelAbove() const;
    void Follow();

    std::string part;
    Vec3 offset; ///< In the part's space, as is `turn`.
    Quat turn;

    Ref<Model> model;
    int bone = -1;
};

} // namespace Engine
