/*
 * Ties geometry to an object's lifetime, going through the unrefreshed tiles so that neither end
 * has to refresh the mesh.
 */
#include "engine/Navigation/ScopedNavGeometry.h"

#include "engine/Core/Service.h"
#include "engine/Navigation/NavWorld.h"

namespace Engine {

ScopedNavGeometry::ScopedNavGeometry(NavGeometry geometry)
    : source(Service<NavWorld>().UnrefreshedTiles().Add(std::move(geometry))) {}

ScopedNavGeometry::~ScopedNavGeometry() {
    Service<NavWorld>().UnrefreshedTiles().Remove(source);
}

} // namespace Engine
