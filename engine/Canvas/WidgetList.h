#pragma once

#include <compare>
#include <span>
#include <vector>

#include "engine/Canvas/Widget.h"

namespace Engine {

class Canvas;

/// The running widgets that can be seen, or those that can be touched, from back to front. Good for one use.
class WidgetList {
public:
    enum class Purpose { Drawing, Touching };

    /// The stretch of the order that a canvas sorted by itself takes up.
    struct Layer {
        bool overlay = true;
        int sortingOrder = 0;
        int number = 0;

        auto operator<=>(const Layer&) const = default;
    };

    struct Entry {
        Widget* widget = nullptr;
        WidgetState state;
        Layer layer;
        std::size_t sequence = 0;
    };

    explicit WidgetList(Purpose listPurpose) : purpose(listPurpose) {}

    /// Of all canvases on the screen.
    std::span<const Entry> Gather();

    /// Of one object and those below it.
    std::span<const Entry> Gather(const Transform& root);

private:
    struct Context {
        WidgetState state;
        Layer layer;
        bool hasRaycaster = false;
    };

    void Visit(const Transform& transform, Context context);
    void Enter(const Canvas& canvas, Context& context);

    Purpose purpose;
    std::vector<Entry> entries;
    int layerCount = 0;
};

} // namespace Engine
