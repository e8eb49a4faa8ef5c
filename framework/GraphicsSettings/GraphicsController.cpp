/*
 * Chooses, stores and applies the graphics quality level, and switches bloom and fog by it. On the
 * first run the device is measured and the result goes into the settings variable; SetQuality then
 * hands the variable's value to the renderer. Storing a level and applying it are separate steps.
 */
#include "framework/GraphicsSettings/GraphicsController.h"

#include <algorithm>

#include "engine/Content/Content.h"
#include "engine/Core/Device.h"
#include "engine/Core/Preferences.h"
#include "engine/Network/Json.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Lighting.h"

namespace Velmora::inline GraphicsSystem {

ENGINE_TYPE(GraphicsController, BaseMono) {
    FIELD(graphicsSettingsValue).Required();
    METHOD(SetQuality);
    METHOD(OnChangeSettingsQualityLevel);
}

ENGINE_TYPE(BloomController, BaseMono) {
    FIELD(volume).Required();
    METHOD(OnChange);
}

ENGINE_TYPE(FogController, BaseMono) {
    FIELD(fogObjects);
    METHOD(OnChangeGraphicsSettings);
    METHOD(SetActiveFog);
}

DeviceQualityMap DeviceQualityMap::FromJson(const std::string& text) {
    const Json json = Json::Parse(text);
    const auto modelsOf = [&](std::string_view name) {
        std::vector<std::string> models;
        const Json* member = json.Find(name);
        const auto* items = member ? member->TryGet<Json::Items>() : nullptr;
        // A missing member, or one that is not a list, gives no models, and items that are not
        // strings are skipped. The conditional yields a temporary list, which the loop keeps
        // alive.
        for (const Json& item : items ? *items : Json::Items()) {
            if (const auto* model = item.TryGet<std::string>()) models.push_back(*model);
        }
        return models;
    };
    return {modelsOf("Low"), modelsOf("Medium"), modelsOf("High")};
}

int DeviceQualityMap::LevelOf(const std::string& model) const {
    // High is looked at first, so a model in both lists gets 2. Medium needs no search, since an
    // unlisted model gets 1 as well.
    if (std::ranges::count(high, model) > 0) return 2;
    return std::ranges::count(low, model) > 0 ? 0 : 1;
}

int GraphicsController::LevelFor(int processors, int memoryMegabytes, int graphicsMegabytes) {
    // All three figures must reach a tier. With 8 processors, 6000 MB of memory and 2000 MB of
    // graphics memory, the first test fails on memory and the second passes, giving 1.
    if (processors >= 8 && memoryMegabytes >= 8000 && graphicsMegabytes >= 1000) return 2;
    return processors >= 4 && memoryMegabytes >= 4000 && graphicsMegabytes >= 512 ? 1 : 0;
}

void GraphicsController::Initialize() {
    const std::string measuredKey = "is_graphics_settings";
    GetSceneObject().KeepAcrossScenes();
    if (Preferences::GetInt(measuredKey) == 0) {
        Preferences::SetInt(measuredKey, 1);
        Preferences::Save();
        CheckDevice();
    }
    // Read after the measurement, so a level picked just now is applied in the same pass.
    SetQuality(graphicsSettingsValue->Value());
}

void GraphicsController::CheckDevice() {
    OnChangeSettingsQualityLevel(
        LevelFor(Device::ProcessorCount(), Device::MemoryMegabytes(), Graphics::MemoryMegabytes()));
}

void GraphicsController::CheckIOSDevice() {
    const auto* list = Content::Find<TextAsset>("check_ios_device");
    // Without the list the level is 1, the same as for an unlisted model.
    graphicsSettingsValue->SetValue(list ? DeviceQualityMap::FromJson(list->Contents()).LevelOf(Device::ModelName())
                                         : 1);
}

void GraphicsController::SetQuality(int level) {
    // A negative level only stores a pick in the variable; applying it takes another call with the
    // stored level.
    level < 0 ? CheckDevice() : Graphics::SetQualityLevel(level);
}

void GraphicsController::OnChangeSettingsQualityLevel(int level) {
    graphicsSettingsValue->SetValue(level);
    graphicsSettingsValue->Save(false);
}

void BloomController::OnChange(int value) {
    volume->bloom.active = value > 0;
}

void FogController::SetActiveFog(bool isActive) {
    for (const Ref<SceneObject>& object : fogObjects) {
        if (object) object->SetActive(isActive);
    }
}

} // namespace Velmora::inline GraphicsSystem
