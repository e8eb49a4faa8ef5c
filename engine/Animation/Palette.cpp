/*
 * Describes a palette's map of names to colours as content.
 */
#include "engine/Animation/Palette.h"

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(Palette, Asset) {
    FIELD(colors);
}

} // namespace Engine
