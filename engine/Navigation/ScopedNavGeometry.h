#pragma once

#include "engine/Navigation/NavGeometry.h"

namespace Engine {

/// Is a part of the navigation mesh for as long as it lives: for asking about a level that is in no scene.
class ScopedNavGeometry {
public:
    explicit ScopedNavGeometry(NavGeometry geometry);
    ScopedNavGeometry(const ScopedNavGeometry&) = delete;
    ScopedNavGeometry& operator=(const ScopedNavGeometry&) = delete;
    ~ScopedNavGeometry();

private:
    NavSourceId source;
};

} // namespace Engine
