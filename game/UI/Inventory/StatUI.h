#pragma once

#include "engine/Scene/SceneObject.h"
#include "framework/Core/BaseMono.h"
#include "game/Parameters/Passive.h"
#include "game/UI/TextFormatted/RichText.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace Quorvane2::inline UI {

/// One line about an item: a modifier, or a passive with its title and icon.
class StatUI : public BaseMono {
public:
    void SetIcon(Sprite* sprite);
    void SetDescription(const std::string& des);
    /// None leaves the title as it is.
    void SetTitle(const std::optional<std::string>& text);

private:
    DESCRIBED(StatUI);

    Ref<Label> title;
    Ref<Label> description;
    Ref<Image> icon;
    Ref<RichTextConverter> richTextConverter;
};

/// Says which classes may use an item, in colours that tell whether the current one may.
class EquipmentTitleCharacter : public BaseMono {
public:
    void SetupUI(const std::string& title, bool isActive);

private:
    DESCRIBED(EquipmentTitleCharacter);

    Ref<Image> bg;
    Ref<Label> txt;
    Color bgActive;
    Color bgInactive;
    Color txtActive;
    Color txtInactive;
};

/// A line with two looks.
class EnchantmentTierUI : public BaseMono {
public:
    void SetupUI(const std::string& txt);
    void SetupActive(bool isActive);

private:
    DESCRIBED(EnchantmentTierUI);

    std::vector<Ref<Label>> description;
    Ref<SceneObject> active;
    Ref<SceneObject> deActive;
};

/// A socket, with the icon of what is in it.
class GemSlotUI : public BaseMono {
public:
    void SetupUI(const Passive* passive);

private:
    DESCRIBED(GemSlotUI);

    Ref<Image> icon;
};

} // namespace Quorvane2::inline UI
