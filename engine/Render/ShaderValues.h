#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"

namespace Engine {

class ContentNode;
class ContentReader;
class GpuBuffer;
class Texture;

/// The name of a shader value. Keep one as a constant, so that the name is looked up once:
///     inline const ShaderProperty CutOff{"_CutOff"};
class ShaderProperty {
public:
    ShaderProperty(std::string_view name);
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}

    auto operator<=>(const ShaderProperty&) const = default;

private:
    int id;
};

/// Named values for shaders. A uniform takes its value from the renderer, else the material, else `ShaderGlobals`.
/// Numbers, vectors and colours are all kept as four floats, and reach the shader as they were given.
/// Content writes a map: `{_Rim: 1, _Tiling: [2, 2], _Color: "#ff8040", _MainTex: icons/heart}`.
class ShaderValues {
public:
    using Value = std::variant<Vec4, Mat4, Ref<Texture>, Ref<GpuBuffer>>;

    void SetFloat(ShaderProperty name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetInt(ShaderProperty name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetVector(ShaderProperty name, const Vec4& value) { Set(name, value); }
    void SetColor(ShaderProperty name, const Color& value) { SetVector(name, value.ToVec4()); }
    void SetMatrix(ShaderProperty name, const Mat4& value) { Set(name, value); }
    void SetTexture(ShaderProperty name, Ref<Texture> value) { Set(name, std::move(value)); }
    void SetBuffer(ShaderProperty name, Ref<GpuBuffer> value) { Set(name, std::move(value)); }

    // What has not been set, or is of another kind, reads as zero or null.
    float GetFloat(ShaderProperty name) const { return GetVector(name).x; }
    int GetInt(ShaderProperty name) const { return ToInt(GetFloat(name)); }
    Vec4 GetVector(ShaderProperty name) const { return Get<Vec4>(name); }
    Color GetColor(ShaderProperty name) const;
    Texture* GetTexture(ShaderProperty name) const { return Get<Ref<Texture>>(name).Get(); }

    /// Null when it has not been set.
    const Value* Find(ShaderProperty name) const;

    bool operator==(const ShaderValues&) const = default;

private:
    void Set(ShaderProperty name, Value value);

    template <class T>
    T Get(ShaderProperty name) const {
        const T* value = std::get_if<T>(Find(name));
        return value ? *value : T();
    }

    std::vector<std::pair<ShaderProperty, Value>> values;
};

void ReadContent(ContentReader& reader, const ContentNode& node, ShaderValues& values);

/// The values that every shader sees.
ShaderValues& ShaderGlobals();

} // namespace Engine
