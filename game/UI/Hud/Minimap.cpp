/*
 * Fills the map panel with the picture of the current mission and toggles it from a button. Show
 * and Hide just switch the object, and the set-up is done in DoEnable: picture first, then its
 * size, then the marker groups that measure themselves against it.
 */
#include "game/UI/Hud/Minimap.h"

#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Content/Validation.h"
#include "engine/Level/LevelAsset.h"
#include "engine/Level/LevelMap.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Material.h"
#include "engine/Render/Texture.h"
#include "framework/UI/Buttons/RippleButton.h"
#include "game/GamePlay/Missions/MissionConfigData.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/UI/Hud/MinimapMarkers.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(MinimapPopup, BaseMono) {
    FIELD(runData).Default("profile/run");
    FIELD(mapSpriteList);
    FIELD(litMapSpriteList);
    FIELD(targetImg).Required();
    FIELD(markerGroups);
    FIELD(targetMapScale);
    METHOD(Show);
    METHOD(Hide);
}

void MinimapPopup::Validate(Validation& check) const {
    check.Require(mapSpriteList.size() == litMapSpriteList.size(), "litMapSpriteList",
                  "must be as long as mapSpriteList");
    // Both are read by the mission's index.
    for (const auto& [maps, field] :
         {std::pair(&mapSpriteList, "mapSpriteList"), std::pair(&litMapSpriteList, "litMapSpriteList")}) {
        std::vector<std::string> levels;
        for (const Ref<Texture>& map : *maps) {
            // A texture that is not a level map, or has no level, enters as an empty name, which
            // keeps the list's positions in step with the mission indices.
            const auto* ofLevel = dynamic_cast<const LevelMap*>(map.Get());
            levels.push_back(ofLevel && ofLevel->Level() ? ofLevel->Level()->ContentName() : "");
        }
        check.Align("mission level", field, levels, field);
    }
}

void MinimapPopup::DoEnable() {
    const int mission = runData->Mission();
    // Outside combat, or for a mission without a map, the panel is left untouched. The lit list is
    // read with the same index, so it relies on the equal length that Validate requires.
    if (!runData->IsCombat() || mission < 0 || mission >= std::ssize(mapSpriteList)) return;

    targetImg->SetTexture(mapSpriteList[mission].Get());
    Ref<Material>(targetImg->GetMaterial())->values.SetTexture("_LitTex", litMapSpriteList[mission]);
    // Starting from the native size keeps `targetMapScale` from multiplying up each time the map
    // is opened.
    targetImg->SetNativeSize();
    RectTransform& picture = RectTransform::Of(*targetImg);
    picture.SetSize(picture.Size() * targetMapScale);

    for (const Ref<MinimapMarkerGroup>& group : markerGroups) {
        // SetUp copies the picture's size, so it must follow the scaling above and precede the
        // first update.
        group->SetUp(*targetImg);
        group->UpdateMarkers();
    }
}

ENGINE_TYPE(MinimapShowButton, BaseMono) {
    FIELD(minimapPopup).Required();
    METHOD(OnClick);
}

void MinimapShowButton::Initialize() {
    Ref<RippleButton>(GetComponent<RippleButton>())->OnClick().Add(this, &MinimapShowButton::OnClick);
}

void MinimapShowButton::OnClick() {
    minimapPopup->GetSceneObject().ActiveSelf() ? minimapPopup->Hide() : minimapPopup->Show();
}

} // namespace Quorvane2::inline UI
