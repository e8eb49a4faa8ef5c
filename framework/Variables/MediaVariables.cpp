#include "framework/Variables/MediaVariables.h"

namespace Velmora::inline Variables {

VELMORA_CLOSING(CameraVariable);
VELMORA_CLOSING(RenderTextureVariable);
VELMORA_CLOSING(AudioClipVariable);
VELMORA_CLOSING(RenderTextureVariableListener);
ENGINE_CLOSED(CameraReference, CameraReference);
ENGINE_CLOSED(AudioClipReference, AudioClipReference);

} // namespace Velmora::inline Variables
