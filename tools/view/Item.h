#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Viewer {

/// The viewer's own content file, by its name: what it shows an item's icon on.
std::map<std::string, std::string> OwnContent();

/// Shows the icon of the item of that name on the screen, and returns the weapon objects that it puts in a hero's
/// hands, if any. Nothing when there is no such item.
std::optional<std::vector<Engine::SceneObject*>> PlaceItem(const std::string& name);

} // namespace Viewer
