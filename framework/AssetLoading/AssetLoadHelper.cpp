/*
 * Keeps a list of load handles so that they can be released singly or all together, and tells a
 * caller when a set of assets has loaded. LoadAssetsAsync hands the references not yet loaded to a
 * routine on the ticker, which starts the missing loads and checks them once a frame. Finished
 * loads stay in the list until Release or ReleaseAll.
 */
#include "framework/AssetLoading/AssetLoadHelper.h"

#include <algorithm>

#include "engine/Core/Service.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/Core/Ticker.h"

namespace Velmora::inline AssetLoading {
namespace AssetLoadHelper {
namespace {

struct RememberedLoads {
    std::vector<LoadHandle> handles;
};

std::vector<LoadHandle>& Handles() {
    return Service<RememberedLoads>().handles;
}

/// A load that was released counts: its caller must not be answered by a later one, in another room.
bool HasFailed(const AssetRefBase& reference) {
    const LoadHandle load = reference.Operation();
    return !load.IsValid() || (load.IsDone() && !load.Result());
}

Routine IELoadAssetsAsync(std::vector<AssetRefBase> assetReferences, Delegate<> onCompleted) {
    for (const AssetRefBase& reference : assetReferences) {
        // A load already under way is waited for, but not added to the list again.
        if (!reference.Operation().IsValid()) Add(reference.LoadAsync());
    }
    do {
        co_await NextFrame();
        // Tested before the loop condition, since a failed load would keep the loop waiting. The
        // routine then ends without calling `onCompleted`.
        if (std::ranges::any_of(assetReferences, HasFailed)) co_return;
    } while (!std::ranges::all_of(assetReferences, &AssetRefBase::IsLoaded));
    onCompleted();
}

} // namespace

void Add(const LoadHandle& handle) {
    Handles().push_back(handle);
}

void Release(const LoadHandle& handle) {
    const auto found = std::ranges::find(Handles(), handle);
    if (found == Handles().end()) return;
    // Released before the erase, as `handle` may refer to the very element being removed.
    handle.Release();
    Handles().erase(found);
}

void ReleaseAll() {
    for (const LoadHandle& handle : Handles()) handle.Release();
    Handles().clear();
}

void LoadAssetsAsync(std::vector<AssetRefBase>& assetReferences, Delegate<> onCompleted) {
    // This shortens the caller's own list. If nothing is left, `onCompleted` runs inside this
    // call.
    std::erase_if(assetReferences, std::mem_fn(&AssetRefBase::IsLoaded));
    if (assetReferences.empty()) {
        onCompleted();
    } else {
        ServiceLocator::GetTicker()->StartRoutine(IELoadAssetsAsync(assetReferences, std::move(onCompleted)));
    }
}

void LoadAssetsAsync(std::vector<AssetRefBase>&& assetReferences, Delegate<> onCompleted) {
    // A named rvalue reference is an lvalue, so this picks the other overload and does not call
    // itself.
    LoadAssetsAsync(assetReferences, std::move(onCompleted));
}

} // namespace AssetLoadHelper
} // namespace Velmora::inline AssetLoading
