/*
 * Queues added and changed sources until Tiles() asks for the mesh, so a source marked several
 * times in between is submitted once. The crowd moves separately, one step whenever the navigation
 * phase runs.
 */
#include "engine/Navigation/NavWorld.h"

#include <algorithm>

#include "engine/Core/Frame.h"
#include "engine/Core/Time.h"
#include "engine/Navigation/NavMeshSource.h"

namespace Engine {

NavWorld::NavWorld() {
    Frame::On(Phase::Navigation).Add(nullptr, [this] { Update(); });
}

void NavWorld::Add(NavMeshSource& source) {
    sources.push_back(&source);
    MarkChanged(source);
}

void NavWorld::Remove(NavMeshSource& source) {
    std::erase(sources, &source);
    std::erase(changed, &source);
    tiles.Remove(std::exchange(source.sourceId, 0));
}

void NavWorld::MarkChanged(NavMeshSource& source) {
    if (std::ranges::find(changed, &source) == changed.end()) changed.push_back(&source);
}

NavMeshSource* NavWorld::FindSource(NavSourceId id) const {
    const auto found = std::ranges::find(sources, id, &NavMeshSource::SourceId);
    return found == sources.end() ? nullptr : *found;
}

void NavWorld::SubmitChanged() {
    // The queue is emptied before the first Submit, so a source marked again meanwhile lands in
    // the next batch and leaves this loop's list alone.
    for (NavMeshSource* source : std::exchange(changed, {})) Guarded(source, [&] { source->Submit(); });
}

void NavWorld::Update() {
    crowd.Step(Time::DeltaTime());
}

} // namespace Engine
