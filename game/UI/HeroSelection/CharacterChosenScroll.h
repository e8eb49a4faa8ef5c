#pragma once

#include "engine/Canvas/Scrolling/Carousel.h"
#include "engine/Canvas/Scrolling/Cells.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "framework/Core/Identity.h"
#include "framework/Events/BaseEvent.h"
#include "game/Data/CharacterClass.h"

#include <vector>

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Quorvane2::inline Data {
class CharacterClassConfig;
}

namespace Quorvane2::inline UI {

/// The carousel of hero classes.
class CharacterChosenScroll : public Carousel<Ref<CharacterClassConfig>> {
public:
    /// What it shares with its cells.
    struct Context {
        int selectedIndex = -1;
        Signal<int> OnCellClicked;
    };

    void Initialize();
    /// Both select it and glide there, unless it is selected already or there is no such cell.
    void SelectCell(CharacterClass characterClass);
    void SelectCell(int index);
    void UpdateSelection(int index);

    int SelectedIndex() const { return context.selectedIndex; }
    const Context& GetContext() const { return context; }
    RectTransform& CellContainer() const;

    Signal<int> OnChangeSelection;

protected:
    SceneObject& CellTemplate() const override { return *cellTemplate; }

private:
    DESCRIBED(CharacterChosenScroll);

    Ref<SceneObject> cellTemplate;

    Context context;
};

/// One class in the carousel.
class CharacterChosenItem : public ListCell<Ref<CharacterClassConfig>> {
public:
    void UpdateContent(const Ref<CharacterClassConfig>& config) override;
    void UpdatePosition(float position) override;
    void OnClick();

protected:
    /// Takes the identities of its place, by which a tutorial points at it.
    void OnEnable() override;

private:
    DESCRIBED(CharacterChosenItem);

    CharacterChosenScroll& Scroll() const {
        return *Ref<CharacterChosenScroll>(GetComponentInParent<CharacterChosenScroll>());
    }
    bool IsSelected() const { return Index() == Scroll().SelectedIndex(); }

    Ref<Image> classIcon;
    Ref<SceneObject> chosen;
    Ref<Transform> scaled;
    float defaultScaled = 0.8f;
    float chosenScaled = 1;
    std::vector<Ref<Identity>> identityPool;
    std::vector<Ref<Identity>> identityBlockerPool;
    Ref<Event> tapEvent;

    Ref<CharacterClassConfig> characterClassConfig;
};

} // namespace Quorvane2::inline UI
