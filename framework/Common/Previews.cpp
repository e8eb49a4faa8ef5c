/*
 * Shows a downloaded placeholder picture in a raw image, which is black from initialising until
 * the first request ends. Each enabling starts a new request as a routine.
 */
#include "framework/Common/Previews.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/Animator.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Core/Time.h"
#include "engine/Network/Http.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Texture.h"
#include "engine/Text/Format.h"

namespace Velmora::inline Common {

ENGINE_TYPE(RandomImage, BaseMono) {
    FIELD(baseAddress).Required();
}

ENGINE_TYPE(AnimationViewer, BaseMono) {
    FIELD(animator);
    FIELD(startFrame);
    FIELD(endFrame);
    FIELD(animationSlider);
    FIELD(animationClips);
    FIELD(aniClipsName);
    FIELD(selectAniClip);
    FIELD(playStateName);
}

RawImage& RandomImage::GetRawImage() {
    // Looked up at first use and then kept, so it does not matter which method asks first.
    if (!rawImage) rawImage = GetComponent<RawImage>();
    return *rawImage;
}

void RandomImage::Initialize() {
    GetRawImage().SetColor(Color::Black());
}

Routine RandomImage::Fetch() {
    const Vec2 size = GetRawImage().GetRectTransform().Size();
    // The time takes the seed's place, so requests made at different times have different
    // addresses.
    HttpTransfer transfer({.url = baseAddress + Format("/seed/{0}/{1}/{2}", Time::Now(), size.x, size.y)});
    // Waiting for a non-null poll is what allows the dereference below. The transfer lives in the
    // routine's frame, so the captured reference holds across the wait.
    co_await WaitUntil([&transfer] { return transfer.Poll() != nullptr; });

    GetRawImage().SetColor(Color::White());
    const HttpResponse& response = *transfer.Poll();
    // Integer division accepts the whole success range: 204 gives 2, while 404 gives 4 and leaves
    // the texture as it was.
    if (response.status / 100 == 2) GetRawImage().SetTexture(New<Texture>(Picture::Decode(response.body)).Get());
}

} // namespace Velmora::inline Common
