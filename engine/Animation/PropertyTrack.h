#pragma once

#include <string>
#include <vector>

#include "engine/Math/Curve.h"
#include "engine/Math/Vectors.h"

namespace Engine {

class ContentNode;
class ContentReader;
class SceneObject;
struct FieldInfo;
struct MethodInfo;
struct TypeInfo;

/// The object at `path` below `root`, or else the nearest one of that name; `root` itself for "". May be null.
SceneObject* FindAnimated(const SceneObject& root, const std::string& path);

/// One property of a scene object over time: its local `position`, `rotation` or `scale`, whether it is `active`, or a
/// component's number, vector, colour or flag, such as `CanvasGroup.alpha`. Times are in seconds.
///     {on: Lid, property: rotation, keys: [[0, [0, 0, 0]], [0.4, [-110, 0, 0], OutBack]]}
class PropertyTrack {
public:
    /// The path of the object that it changes.
    const std::string& Target() const { return on; }

    /// Whether `root` has the object, and that has the component.
    bool Fits(const SceneObject& root) const;

    /// Does nothing unless it fits.
    void Apply(const SceneObject& root, float time) const;

    friend void ReadContent(ContentReader& reader, const ContentNode& node, PropertyTrack& track);

private:
    enum class Property { Position, Rotation, Scale, Active, OfComponent };
    enum class Kind { Flag, Number, Pair, Triple, Colour };

    struct Key {
        float time = 0;
        Vec4 value;
        Ease ease = Ease::Linear; ///< Of the stretch that ends at this key.
    };

    void ReadProperty(const ContentNode& node);
    Key ReadKey(ContentReader& reader, const ContentNode& node) const;
    Vec4 Evaluate(float time) const;
    void ApplyToComponent(const SceneObject& target, const Vec4& value) const;

    /// Calls `visit` with a value of the property's own type.
    template <class Visit>
    void WithValue(const Vec4& value, Visit&& visit) const;

    std::string on;
    Property property = Property::Position;
    Kind kind = Kind::Triple;
    std::vector<Key> keys;

    // A component's property is set through its bindable setter if it has one, and otherwise straight in its field.
    const TypeInfo* componentType = nullptr;
    const MethodInfo* setter = nullptr;
    const FieldInfo* field = nullptr;
};

} // namespace Engine
