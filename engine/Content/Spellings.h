#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/Any.h"
#include "engine/Math/Color.h"
#include "engine/Math/Curve.h"
#include "engine/Math/Shapes.h"

// How content writes the basic values that are not plain numbers or text.
namespace Engine {

class ContentNode;
class ContentReader;

/// `[x, y, z]`, or one number for all.
void ReadContent(ContentReader& reader, const ContentNode& node, Vec2& value);
void ReadContent(ContentReader& reader, const ContentNode& node, Vec3& value);
void ReadContent(ContentReader& reader, const ContentNode& node, Vec4& value);
void ReadContent(ContentReader& reader, const ContentNode& node, Vec2Int& value);

/// `[pitch, yaw, roll]` in degrees, or one number for the yaw.
void ReadContent(ContentReader& reader, const ContentNode& node, Quat& value);

/// Also takes the name of a `Swatch`, such as `ui/colors/gold`.
void ReadContent(ContentReader& reader, const ContentNode& node, Color& value);

void ReadContent(ContentReader& reader, const ContentNode& node, Rect& value);
void ReadContent(ContentReader& reader, const ContentNode& node, Curve& value);
void ReadContent(ContentReader& reader, const ContentNode& node, std::vector<bool>& value);

/// A flag, a whole number, a float or text, by how it is written; `{ref: name}` for an object.
template <std::same_as<Any> T>
void ReadContent(ContentReader& reader, const ContentNode& node, T& value);

} // namespace Engine
