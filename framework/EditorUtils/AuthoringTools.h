#pragma once

#include <string>
#include <vector>

#include "framework/Core/BaseMono.h"

namespace Engine {
class FeedbackPlayer;
class MeshRenderer;
} // namespace Engine

// The settings of authoring tools. A scene may carry them, and the running game does nothing with them.
namespace Velmora::inline EditorUtils {

struct TemplateReplacer : BaseMono {
    std::vector<Ref<SceneObject>> templates;
};

struct NavMeshCleaner : Behaviour {
    std::string layer = "Ground";
    std::vector<Vec3> m_WalkablePoint;
    float m_Height = 1;
    float m_Offset = 0;
    int m_MidLayerCount = 3;
};

class NavMeshToMesh : public Behaviour {};

struct MeshSimplifier : BaseMono {
    float quality = 0.8f;
    std::vector<Ref<MeshRenderer>> meshFilters;
};

struct ScreenShooter : BaseMono {
    Ref<FeedbackPlayer> freeTimeFeedback;
    Ref<FeedbackPlayer> unfreeTimeFeedback;
};

struct ScreenShooterSingle : BaseMono {
    Vec2Int resolution;
    std::string keyCode;
};

} // namespace Velmora::inline EditorUtils
