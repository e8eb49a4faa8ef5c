#pragma once

#include "engine/Render/Texture.h"

namespace Engine {

class LevelAsset;

/// A level seen from above, for the minimap: exactly its grid, with +z up and all but floors and water left clear.
class LevelMap : public Texture {
public:
    Vec2Int Size() const override;
    const LevelAsset* Level() const { return level.Get(); }
    void Validate(Validation& check) const override;

protected:
    Picture Paint() const override;
    bool Repaints() const override { return true; }

private:
    DESCRIBED(LevelMap);

    Ref<LevelAsset> level;
    bool lit = true; ///< In the level's own colours; else the dim picture of what has not been explored.
    int pixelsPerCell = 8;
};

} // namespace Engine
