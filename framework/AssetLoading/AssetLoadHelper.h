#pragma once

#include <vector>

#include "engine/Content/AssetRef.h"
#include "framework/Namespaces.h"

namespace Velmora::inline AssetLoading {

/// Of each load of a scene that replaces all the others, ahead of loads that ask for less.
constexpr int SceneLoadPriority = 100;

/// Loads batches of assets and remembers every load it starts, so that a room can give them all back at once.
namespace AssetLoadHelper {

void Add(const LoadHandle& handle);

/// Does nothing for a load that it does not remember.
void Release(const LoadHandle& handle);
void ReleaseAll();

/// Drops those that are loaded from the list, and calls `onCompleted` once the rest have arrived: inside the call if
/// there are none. A load that fails is logged and ends the wait without the call. It needs the located ticker.
void LoadAssetsAsync(std::vector<AssetRefBase>& assetReferences, Delegate<> onCompleted);
void LoadAssetsAsync(std::vector<AssetRefBase>&& assetReferences, Delegate<> onCompleted);

} // namespace AssetLoadHelper
} // namespace Velmora::inline AssetLoading
