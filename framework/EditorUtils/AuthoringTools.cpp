/*
 * Registers the authoring components and their settings with reflection, and gives them no
 * behaviour. `NavMeshToMesh` is registered without fields, as it has no settings.
 */
#include "framework/EditorUtils/AuthoringTools.h"

#include "engine/Effects/FeedbackPlayer.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/MeshRenderer.h"

namespace Velmora::inline EditorUtils {

ENGINE_TYPE(TemplateReplacer, BaseMono) {
    FIELD(templates);
}

ENGINE_TYPE(NavMeshCleaner, Behaviour) {
    FIELD(layer);
    FIELD(m_WalkablePoint);
    FIELD(m_Height);
    FIELD(m_Offset);
    // The lower bound admits 0, so code that reads this count must cope with no layers.
    FIELD(m_MidLayerCount).AtLeast(0);
}

ENGINE_TYPE(NavMeshToMesh, Behaviour) {}

ENGINE_TYPE(MeshSimplifier, BaseMono) {
    FIELD(quality);
    FIELD(meshFilters);
}

ENGINE_TYPE(ScreenShooter, BaseMono) {
    FIELD(freeTimeFeedback);
    FIELD(unfreeTimeFeedback);
}

ENGINE_TYPE(ScreenShooterSingle, BaseMono) {
    FIELD(resolution);
    FIELD(keyCode);
}

} // namespace Velmora::inline EditorUtils
