#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Texture.h"
#include "framework/Variables/BaseReference.h"
#include "framework/Variables/BaseVariableListener.h"

namespace Velmora::inline Variables {

class CameraVariable : public BaseVariable<Ref<Camera>> {};
class RenderTextureVariable : public BaseVariable<Ref<RenderTexture>> {};
class AudioClipVariable : public BaseVariable<Ref<AudioClip>> {};

using CameraReference = BaseReference<CameraVariable>;
using AudioClipReference = BaseReference<AudioClipVariable>;

using RenderTextureEventResponse = BaseEventResponse<Ref<RenderTexture>>;
class RenderTextureVariableListener : public BaseVariableListener<RenderTextureVariable> {};

} // namespace Velmora::inline Variables
