#pragma once

#include "engine/Navigation/NavGeometry.h"
#include "engine/Scene/Transform.h"

namespace Engine {

/// Base of the components that are a part of the navigation mesh while they run. The mesh follows when the object has
/// moved by more than a few centimetres, which costs about a millisecond: these are for things that mostly stand still.
class NavMeshSource : public Component, private Transform::Watcher {
public:
    /// Names what it has added to the mesh; 0 while that is nothing.
    NavSourceId SourceId() const { return sourceId; }

protected:
    /// What it adds where it now stands. Asked when the mesh is next needed.
    virtual NavGeometry BuildGeometry() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;

    void OnMoved() override;
    void Submit();

    NavSourceId sourceId = 0;
    Mat4 submittedPose;
};

} // namespace Engine
