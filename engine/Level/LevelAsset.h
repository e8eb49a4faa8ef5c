#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Content/ContentNode.h"
#include "engine/Level/LevelTheme.h"

namespace Engine {

class ContentReader;
class LevelGrid;

/// A block of text with a character for each cell. The first row is the far one, at the highest z.
struct LevelRows {
    std::vector<std::string> rows;
    ContentPlace firstRow;

    ContentPlace PlaceOf(int row) const { return {firstRow.file, firstRow.line + row}; }
};

void ReadContent(ContentReader& reader, const ContentNode& node, LevelRows& grid);

/// A place, drawn as a grid of characters. A `Terrain` puts it in a scene.
class LevelAsset : public Asset {
public:
    Ref<LevelTheme> theme;
    Legend legend; ///< Goes before the theme's.
    LevelRows grid;
    int seed = 0; ///< Another gives other outlines and props.

    /// What the characters add up to, worked out at first use. Throws when there is no theme.
    const LevelGrid& Grid() const;

    void Validate(Validation& check) const override;

private:
    mutable std::shared_ptr<const LevelGrid> resolved;
};

} // namespace Engine
