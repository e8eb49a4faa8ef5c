#include "framework/EditorUtils/SceneField.h"

#include <algorithm>
#include <filesystem>

#include "engine/Content/Content.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Scene.h"

namespace Velmora::inline EditorUtils {
namespace {

std::vector<std::string> BuildList() {
    return Content::Names("scenes/");
}

std::string BuildPath(int buildIndex) {
    const std::vector<std::string> paths = BuildList();
    return buildIndex >= 0 && buildIndex < std::ssize(paths) ? paths[buildIndex] : "";
}

std::string SceneNameOf(const std::string& path) {
    return std::filesystem::path(path).stem();
}

} // namespace

ENGINE_TYPE(SceneField) {
    type.Shorthand("scene");
    FIELD(scene);
    FIELD(name);
    FIELD(path);
    FIELD(buildIndex);
}

std::string SceneField::GetNameFromIndex(int buildIndex) {
    return SceneNameOf(BuildPath(buildIndex));
}

int SceneField::GetBuildIndexFromName(std::string_view name) {
    const std::vector<std::string> paths = BuildList();
    const auto found = std::ranges::find(paths, name, SceneNameOf);
    return found == paths.end() ? -1 : static_cast<int>(found - paths.begin());
}

void SceneField::OnAssetSaving() {
    name.clear();
    if (!scene) return;
    name = SceneNameOf(scene.Name());
    buildIndex = GetBuildIndexFromName(name);
    path = BuildPath(buildIndex);
}

} // namespace Velmora::inline EditorUtils
