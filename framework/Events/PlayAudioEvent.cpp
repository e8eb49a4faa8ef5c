#include "framework/Events/PlayAudioEvent.h"

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"

namespace Velmora::inline Events {

ENGINE_TYPE(PlayAudioEvent, BaseEvent<Ref<AudioClip>>) {
    METHOD(RaiseRandom);
}

VELMORA_CLOSING(PlayAudioEventListener);

void PlayAudioEvent::Raise(Ref<AudioClip> clip) {
    constexpr float RepeatInterval = 0.1f;
    if (!clip) return;
    float& lastTime = lastTimePlayDict[clip];
    if (Time::Now() - lastTime < RepeatInterval) return;
    lastTime = Time::Now();
    BaseEvent::Raise(std::move(clip));
}

void PlayAudioEvent::RaiseRandom(const std::vector<Ref<AudioClip>>& clips) {
    if (!clips.empty()) Raise(clips[EngineRandom().Range(0, static_cast<int>(clips.size()))]);
}

} // namespace Velmora::inline Events
