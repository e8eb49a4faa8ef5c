#pragma once

#include <map>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "framework/Events/BaseEventListener.h"

namespace Velmora::inline Events {

/// A channel of sounds that drops a clip which got through less than 0.1 s of game time ago.
class PlayAudioEvent : public BaseEvent<Ref<AudioClip>> {
public:
    /// A missing clip is dropped too.
    void Raise(Ref<AudioClip> clip) override;

    /// Raises one of the clips, if there are any.
    void RaiseRandom(const std::vector<Ref<AudioClip>>& clips);

    void OnAssetLoaded() override { lastTimePlayDict.clear(); }

private:
    std::map<Weak<AudioClip>, float> lastTimePlayDict;
};

using PlayAudioEventResponse = BaseEventResponse<Ref<AudioClip>>;
class PlayAudioEventListener : public BaseEventListener<PlayAudioEvent> {};

} // namespace Velmora::inline Events
