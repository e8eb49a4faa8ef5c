/*
 * Walks the scene depth first and lists the widgets that take part, each with the state left by
 * its ancestors and its own object. Gather without a root starts at the root canvases and sorts
 * the result, while Gather with a root keeps the order of the walk. Context goes down by value, so
 * no branch affects its siblings. The returned span points into `entries` and holds only until the
 * next Gather.
 */
#include "engine/Canvas/WidgetList.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Core/LiveList.h"
#include "engine/Render/Camera.h"

namespace Engine {
namespace {

bool IsCameraOff(const Canvas& root) {
    return root.Mode() == CanvasMode::Camera && root.WorldCamera() && !root.WorldCamera()->IsActiveAndEnabled();
}

} // namespace

std::span<const WidgetList::Entry> WidgetList::Gather() {
    entries.clear();
    layerCount = 0;
    Running<Canvas>().ForEach([this](Canvas& canvas) {
        if (!canvas.IsRoot() || IsCameraOff(canvas)) return;
        const Layer layer{canvas.Mode() == CanvasMode::Overlay, canvas.SortingOrder(), ++layerCount};
        Visit(canvas.GetTransform(), {.layer = layer});
    });
    // Layers that are not overlay come first whatever their sorting order, because false sorts
    // before true. Equal sorting orders fall back on the number given during the walk.
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::tie(entry.layer, entry.sequence); });
    return entries;
}

std::span<const WidgetList::Entry> WidgetList::Gather(const Transform& root) {
    entries.clear();
    Visit(root, {});
    return entries;
}

void WidgetList::Visit(const Transform& transform, Context context) {
    const SceneObject& object = transform.GetSceneObject();
    if (!object.ActiveInHierarchy()) return;
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->Enabled()) return;
        Enter(*canvas, context);
    }

    // A widget's state is known only once every widget of its object has had its say.
    const std::size_t first = entries.size();
    ForEachRunning(object, [&](Widget& widget) {
        widget.Affect(context.state);
        if (purpose == Purpose::Drawing || (context.hasRaycaster && widget.TakesTouches())) {
            entries.push_back({.widget = &widget, .layer = context.layer, .sequence = entries.size()});
        }
    });
    if (purpose == Purpose::Drawing ? context.state.tint.a <= 0 : !context.state.blocksRaycasts) {
        // Returning here leaves out the children too, whatever their own state.
        entries.resize(first);
        return;
    }
    for (Entry& entry : std::span(entries).subspan(first)) entry.state = context.state;
    for (const Transform* child : transform.Children()) Visit(*child, context);
}

void WidgetList::Enter(const Canvas& canvas, Context& context) {
    // This is not inherited: a nested canvas needs a running Raycaster of its own for its widgets
    // to be touched.
    context.hasRaycaster = FindRunning<Raycaster>(canvas.GetSceneObject()) != nullptr;
    if (!canvas.OverrideSorting()) return;
    context.layer = {context.layer.overlay, canvas.SortingOrder(), ++layerCount};
    context.state.clip.reset();
}

} // namespace Engine
