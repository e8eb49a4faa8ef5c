#include "game/CutScenes/CutSceneModelReplace.h"

#include "engine/Reflection/Describe.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Instantiate.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Utils/Extensions/TransformExtensions.h"
#include "game/CutScenes/CutScene.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/CharacterSkinData.h"
#include "game/Data/PlayPersistentDataSO.h"

namespace Quorvane2::inline CutScenes {

ENGINE_TYPE(CutSceneModelReplace, BaseMono) {
    FIELD(renderers);
    FIELD(rootBoneName);
    FIELD(playPersistentData).Default("profile/player");
    FIELD(realTransform);
}

void CutSceneModelReplace::DoEnable() {
    BaseMono::DoEnable();
    for (const Ref<Renderer>& renderer : renderers) renderer->SetEnabled(false);
    if (model || spawning) return;

    // It goes beside the stand-in and not below it, whose bones have the same names.
    const CutScene* cutScene = GetComponentInParent<CutScene>();
    spawning = true;
    InstantiateAsync(playPersistentData->CurrentCharacterClass()->GetCurrenSkin()->CutsceneArmorAttachConfig(),
                     cutScene ? &cutScene->GetTransform() : GetTransform().Parent(),
                     {this, &CutSceneModelReplace::OnArmorSpawned});
}

void CutSceneModelReplace::OnArmorSpawned(SceneObject* armor) {
    spawning = false;
    if (!armor) return;
    if (!IsActiveAndEnabled()) {
        ReleaseInstance(*armor);
        return;
    }
    model = &armor->GetTransform();
    model->SetLocalScale(Vec3(1));
    pools->Initialize(*armor);
    SetupBoneDict();
    MatchPose();
}

void CutSceneModelReplace::DoDisable() {
    BaseMono::DoDisable();
    if (model) ReleaseInstance(model->GetSceneObject());
    model = nullptr;
    dict.clear();
}

void CutSceneModelReplace::SetupBoneDict() {
    dict.clear();
    Transform* modelRoot = model->FindDescendant(rootBoneName);
    Transform* rigRoot = GetTransform().FindDescendant(rootBoneName);
    if (modelRoot && rigRoot) PairBones(*modelRoot, *rigRoot);
}

void CutSceneModelReplace::PairBones(Transform& modelBone, Transform& rigRoot) {
    const std::string& name = modelBone.GetSceneObject().Name();
    if (Transform* rigBone = name == rootBoneName ? &rigRoot : rigRoot.FindDescendant(name)) {
        dict.push_back({&modelBone, rigBone});
    }
    for (Transform* child : modelBone.Children()) PairBones(*child, rigRoot);
}

void CutSceneModelReplace::MatchPose() {
    if (!model) return;
    TransformExtensions::Copy(*model, GetTransform());
    for (const auto& [modelBone, rigBone] : dict)
        TransformExtensions::CopyLocal(*modelBone, *rigBone, true, true, true);
}

} // namespace Quorvane2::inline CutScenes
