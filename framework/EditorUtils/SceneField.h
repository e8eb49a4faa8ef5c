#pragma once

#include <string>
#include <string_view>

#include "engine/Content/AssetRef.h"
#include "engine/Reflection/Described.h"
#include "framework/Namespaces.h"

namespace Engine {
class SceneAsset;
}

namespace Velmora::inline EditorUtils {

/// A scene with its name, path and place in the build list, which is the entries under "scenes/" in order of name.
class SceneField {
public:
    bool HasScene() const { return !name.empty(); }
    const std::string& Name() const { return name; }
    const std::string& Path() const { return path; }
    int BuildIndex() const { return buildIndex; }

    /// The last part of the path, without an extension; empty for an index that is not in the list.
    static std::string GetNameFromIndex(int buildIndex);

    /// -1 for a name that is not in the list.
    static int GetBuildIndexFromName(std::string_view name);

    /// Works the other three out from `scene`.
    void OnAssetSaving();

private:
    DESCRIBED(SceneField);

    AssetRef<SceneAsset> scene;
    std::string name;
    std::string path;
    int buildIndex = 0;
};

} // namespace Velmora::inline EditorUtils
