/*
 * Gives content objects their short and printed names, and loads a text asset's file.
 */
#include "engine/Content/Asset.h"

#include "engine/Content/Content.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(Asset, Object) {}

ENGINE_TYPE(Swatch, Asset) {
    FIELD(color).Required();
}

ENGINE_TYPE(TextAsset, Asset) {
    FIELD(file);
    FIELD(text);
    type.Imports(".txt");
}

std::string Asset::Name() const {
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole name is kept.
    return contentName.substr(contentName.rfind('/') + 1);
}

std::string Asset::ToString() const {
    return contentName.empty() ? Object::ToString() : contentName;
}

void TextAsset::OnAssetLoaded() {
    if (!file.empty()) text = Content::ReadFile(file);
}

} // namespace Engine
