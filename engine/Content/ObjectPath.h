#pragma once

#include <functional>
#include <string_view>

#include "engine/Scene/SceneObject.h"

namespace Engine {

/// Whether a reference names an object of the same template, rather than an entry.
bool IsObjectPath(std::string_view reference);

/// Follows "./Body/Head", "../Door" or "~Door/Hinge". Null when it leads nowhere.
SceneObject* FollowPath(SceneObject& start, std::string_view path);

/// The object itself if `accepts` takes it; else, for a scene object, the first of its components that it takes.
Object* FirstAccepted(Object& object, const std::function<bool(Object&)>& accepts);

} // namespace Engine
