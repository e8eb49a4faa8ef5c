#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math/Color.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"

namespace Engine {
class Label;
}

// Scene components for developers and testers. None is needed for play.
namespace Velmora::inline DebugUtils {

/// Keeps itself across scenes and removes, as it initialises, whatever was placed only for editing or debugging.
class DebugCanvas : public BaseMono {
public:
    void Initialize() override;

private:
    DESCRIBED(DebugCanvas);

    std::vector<Ref<SceneObject>> editorOnly;
    std::vector<Ref<SceneObject>> debugOnly;
};

/// A read-out of the memory the game holds, in whole MiB, on its own box in the screen's top left corner.
/// ui/debug/memory lays it out. It stays from one scene to the next.
class MemoryProfiler : public BaseMono {
public:
    MemoryProfiler();

    /// "Total:\t2" for 3,000,000 bytes.
    static std::string Line(std::string_view label, std::int64_t bytes);

    void Tick() override;

protected:
    void OnCreate() override;

private:
    DESCRIBED(MemoryProfiler);

    /// Total, Reserved, M.Used and M.Heap, in that order.
    std::array<Ref<Label>, 4> lines;
    Color color{0, 1, 0, 1};
};

/// The placeholder of a banner advert while adverts are simulated.
class BannerMockUI : public BaseMono {
public:
    void Initialize() override;
    void OnShow();
    void OnHide();

private:
    DESCRIBED(BannerMockUI);

    Ref<SceneObject> image;
};

/// The placeholder of a full-screen advert; closing it tells the advert service.
class InterstitialMockUI : public BaseMono {
public:
    void Initialize() override;
    void OnShow();
    void OnClose();

private:
    DESCRIBED(InterstitialMockUI);

    Ref<SceneObject> image;
    Ref<Event> adsCloseInterstitialMockEvent;
};

/// The placeholder of a rewarded advert: watched to the end it reports the reward and then the close.
class RewardMockUI : public BaseMono {
public:
    void Initialize() override;
    void OnShow();
    void OnComplete();
    void OnCancel();

private:
    DESCRIBED(RewardMockUI);

    Ref<SceneObject> image;
    Ref<Event> adsCompleteRewardMockEvent;
    Ref<Event> adsCloseRewardMockEvent;
};

/// Outlines its object's sphere collider for a viewer that shows gizmos.
class SphereColliderDrawer : public BaseMono {
public:
    void OnDrawGizmos() const;

private:
    DESCRIBED(SphereColliderDrawer);

    Color color{0, 0, 1, 1};
};

/// Markers that tools look for; they do nothing themselves.
class AttachPassiveTool : public BaseMono {
    DESCRIBED(AttachPassiveTool);
};

class ButtonSpawnTest : public BaseMono {
    DESCRIBED(ButtonSpawnTest);

    Ref<Label> txt;
    Ref<Component> btn;
};

} // namespace Velmora::inline DebugUtils
