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

/// An item on the screen: its icon's card, and the weapon objects that it puts in a hero's hands, if any.
struct PlacedItem {
    Engine::SceneObject* card = nullptr;
    std::vector<Engine::SceneObject*> held;
};

/// Shows the icon of the item of that name on the screen. Nothing when there is no such item.
std::optional<PlacedItem> PlaceItem(const std::string& name);

/// Sets the items' icons one below the other down the left edge, in the order named, smaller where they would not fit.
void LineUpIcons(const std::vector<Engine::SceneObject*>& cards);

} // namespace Viewer
