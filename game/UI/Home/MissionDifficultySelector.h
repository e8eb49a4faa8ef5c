#pragma once

#include <string>
#include <vector>

#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"
#include "game/Namespaces.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine
namespace Quorvane2::inline GamePlay {
class MissionConfigManager;
class RunData;
} // namespace Quorvane2::inline GamePlay

namespace Quorvane2::inline UI {

/// One difficulty's emblem and name. Its object also has a `RippleButton`.
class MissionDifficultyDisplay : public BaseMono {
public:
    /// These two give the image its sprite's own size.
    void SetIcon(Sprite* sprite);
    void SetFrame(Sprite* sprite);

    void SetText(const std::string& text);
    void SetLockSate(bool state);

private:
    DESCRIBED(MissionDifficultyDisplay);

    Ref<Image> frameImage;
    Ref<Image> iconImage;
    Ref<Image> lockImage;
    Ref<Label> difficultyText;
};

struct DifficultyVisualConfig {
    Ref<Sprite> icon;
    Ref<Sprite> frame;
};

/// The map's drop-down of difficulties. The choice goes into the run and into the save.
class MissionDifficultySelector : public BaseMono {
public:
    void ShowSelectorPanel(bool state);
    void SelectDifficulty(int difficulty);

    void Validate(Validation& check) const override;

private:
    DESCRIBED(MissionDifficultySelector);

    void Fill(MissionDifficultyDisplay& display, int difficulty) const;

    Ref<MissionDifficultyDisplay> mainDisplay;
    Ref<SceneObject> selectorPanel;
    Ref<MissionConfigManager> missionConfigManager;
    Ref<RunData> runData;
    std::vector<DifficultyVisualConfig> visualConfig;            ///< By difficulty.
    std::vector<Ref<MissionDifficultyDisplay>> selectorDisplays; ///< By difficulty.
    Ref<Event> selectorClickEvent;                               ///< Raised on opening and on closing.
    Ref<IntegerEvent> difficultySelectedEvent;
};

} // namespace Quorvane2::inline UI
