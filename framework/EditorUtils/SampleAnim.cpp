#include "framework/EditorUtils/SampleAnim.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/Model.h"
#include "engine/Reflection/Describe.h"

namespace Velmora::inline EditorUtils {

ENGINE_TYPE(SampleAnim, BaseMono) {
    FIELD(clip);
}

void SampleAnim::Sample(int frame) {
    if (clip) PoseAt(static_cast<float>(frame) / clip->FrameRate());
}

void SampleAnim::Sample(float rate) {
    if (clip) PoseAt(clip->Length() * rate);
}

void SampleAnim::PoseAt(float time) {
    if (Model* model = GetComponentInChildren<Model>(Inactive::Include)) model->SetPose(*clip, time);
    clip->ApplyTracks(GetSceneObject(), time);
}

} // namespace Velmora::inline EditorUtils
