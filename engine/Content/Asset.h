#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/Reflection/Described.h"

namespace Engine {

/// Something that content defines once and everyone shares. It outlives scenes, and the engine never enables it.
class Asset : public Object {
public:
    /// Its full name in content, such as "enemies/bog_raider/slash". A copy has the name of its source.
    const std::string& ContentName() const { return contentName; }
    void SetContentName(std::string name) { contentName = std::move(name); }

    /// The last part of that: "slash".
    std::string Name() const;

    std::string ToString() const override;

    /// Runs before the asset's fields are copied. `OnAssetLoaded` then runs on the copy.
    virtual void OnAssetSaving() {}

private:
    std::string contentName;
};

/// A named colour, which any colour in content can stand for.
class Swatch : public Asset {
public:
    Color color;
};

/// A text file of the content folder, or text written in place.
class TextAsset : public Asset {
public:
    const std::string& Contents() const { return text; }

    void OnAssetLoaded() override;

private:
    DESCRIBED(TextAsset);

    std::string file;
    std::string text;
};

} // namespace Engine
