#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Core/BaseSO.h"
#include "game/Namespaces.h"

namespace Engine {
class CanvasGroup;
}
namespace Quorvane2::inline Tutorials {
class BaseCondition;
}

namespace Quorvane2::inline GamePlay {

class IUnlockableFeature;

/// Shows whether a feature is unlocked: on being enabled, and when it unlocks.
class FeatureUnlockReactor : public BaseMono {
public:
    void DoEnable() override;
    void ListenEvents() override;
    void StopListenEvents() override;

protected:
    virtual void FeatureLockReact() = 0;
    virtual void FeatureUnlockReact() = 0;

private:
    DESCRIBED(FeatureUnlockReactor);

    /// Null when the asset is not a feature.
    IUnlockableFeature* Feature() const;

    Ref<BaseSO> featureObj;
};

class HideVisualUnlockReactor : public FeatureUnlockReactor {
private:
    DESCRIBED(HideVisualUnlockReactor);

    void FeatureLockReact() override { Show(false); }
    void FeatureUnlockReact() override { Show(true); }
    void Show(bool unlocked);

    Ref<SceneObject> visualContainer;
    Ref<SceneObject> activateObj; ///< Stands in for it while it is locked.
};

/// Dims and disables a button while its feature is locked.
class ReduceAlphaUnlockReactor : public FeatureUnlockReactor {
private:
    DESCRIBED(ReduceAlphaUnlockReactor);

    void FeatureLockReact() override { Show(false); }
    void FeatureUnlockReact() override { Show(true); }
    void Show(bool unlocked);

    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> visual; ///< Shown while it is locked, or with `inverse` once it is unlocked.
    float targetAlpha = 0;
    Ref<SceneObject> btnObj;
    bool inverse = false;
};

/// A mark that follows a condition.
class NotiMark : public BaseMono {
public:
    void DoEnable() override;
    void ListenEvents() override;
    void StopListenEvents() override;
    void OnConditionMeet();

private:
    DESCRIBED(NotiMark);

    Ref<SceneObject> visual;
    Ref<BaseCondition> condition;
};

} // namespace Quorvane2::inline GamePlay
