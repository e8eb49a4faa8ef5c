#include "tools/view/Item.h"

#include "engine/Canvas/Widgets/Image.h"
#include "engine/Content/Content.h"
#include "engine/Scene/Instantiate.h"
#include "game/Items/ItemData.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/Weapons/Weapon.h"

using namespace Engine;
using namespace Quorvane2;

namespace Viewer {

std::map<std::string, std::string> OwnContent() {
    return {{"viewer.yaml", R"(# The icon of an item, at the size of the inventory's detail panel.
item_card:
  RectTransform: Fill
  Canvas: {sortingOrder: 10}
  children:
    Icon: {RectTransform: {anchor: TopLeft, margin: 32, size: 256}, Image: {keepAspect: true, raycastTarget: false}}
)"}};
}

std::optional<std::vector<SceneObject*>> PlaceItem(const std::string& name) {
    const auto* item = Content::Find<ItemData>(name);
    if (!item) return {};
    SceneObject& card = Instantiate(Content::Get<SceneObject>("viewer/item_card"));
    card.GetTransform().Find("Icon")->GetSceneObject().GetComponent<Image>()->SetSprite(item->Icon().Get());

    std::vector<SceneObject*> held;
    if (const auto* weapon = dynamic_cast<const WeaponData*>(item)) {
        for (const AttachConfig& attached : weapon->AttachConfigs()) {
            if (attached.weaponTemplate) held.push_back(&Instantiate(attached.weaponTemplate->GetSceneObject()));
        }
    }
    return held;
}

} // namespace Viewer
