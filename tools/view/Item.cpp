/*
 * Shows items by their icons, each on a canvas card instantiated from a template that is kept here
 * as YAML text. That text must be among the runtime's content before PlaceItem is called, which
 * looks the template up as viewer/item_card. Fresh cards all have their icon in the same corner;
 * LineUpIcons needs them all at once, since the icon size depends on their number.
 */
#include "tools/view/Item.h"

#include <algorithm>

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Content/Content.h"
#include "engine/Render/Screen.h"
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

namespace {

/// The icon's size and its gap from the screen's edges and from the next icon, in the card's units.
constexpr float IconSize = 256;
constexpr float IconGap = 32;

// The name must match the child in the template above. The cast to a reference throws when the
// child has no RectTransform.
RectTransform& IconOf(SceneObject& card) {
    return dynamic_cast<RectTransform&>(*card.GetTransform().Find("Icon"));
}

} // namespace

std::optional<PlacedItem> PlaceItem(const std::string& name) {
    const auto* item = Content::Find<ItemData>(name);
    if (!item) return {};
    PlacedItem placed{.card = &Instantiate(Content::Get<SceneObject>("viewer/item_card"))};
    IconOf(*placed.card).GetSceneObject().GetComponent<Image>()->SetSprite(item->Icon().Get());

    if (const auto* weapon = dynamic_cast<const WeaponData*>(item)) {
        for (const AttachConfig& attached : weapon->AttachConfigs()) {
            // Configs without a template are passed over, so `held` can be shorter than the list
            // of configs.
            if (attached.weaponTemplate) placed.held.push_back(&Instantiate(attached.weaponTemplate->GetSceneObject()));
        }
    }
    return placed;
}

void LineUpIcons(const std::vector<SceneObject*>& cards) {
    if (cards.empty()) return;
    // Pixels divided by the canvas scale give the card's units, in which the offsets are set.
    const float height = static_cast<float>(Screen::Height()) / cards.front()->GetComponent<Canvas>()->ScaleFactor();
    const float count = static_cast<float>(cards.size());
    // The icons need a gap above each and one below the last. With a height of 720, two icons keep
    // their 256, while three shrink to (720 - 32) / 3 - 32, about 197.
    const float size = std::min(IconSize, (height - IconGap) / count - IconGap);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        // Offsets count upwards from the top edge, so they are negative: at full size the second
        // icon spans -320 to -576.
        const float top = -IconGap - static_cast<float>(index) * (size + IconGap);
        IconOf(*cards[index]).SetOffsets({IconGap, top - size}, {IconGap + size, top});
    }
}

} // namespace Viewer
