// What every shader may know about the camera being drawn and its light.
layout(std140, binding = 0) uniform View {
    mat4 viewProjection;
    mat4 worldToShadow;
    vec3 cameraPosition;
    float time; // game time in seconds
    vec3 toSun;
    float shadowStrength;
    vec3 sunColor; // the four light colours are linear
    float shadowTexel; // in shadow-map coordinates
    vec3 skyColor;
    float shadowBias; // in metres
    vec3 groundColor;
    float hazeStart;
    vec3 rimColor;
    float hazePerMetre;
    vec3 hazeColor;
    float hazeLimit;
    float fogAmount; // 0 for a camera that ignores the level's fog, snow and fake light
    float solidAlpha; // 1 where the target's alpha is coverage, 0 where it is glow
};

// A square and its root stand in for the sRGB curve: the difference does not show, the cost would.
vec3 ToLinear(vec3 color) { return color * color; }
vec3 ToGamma(vec3 color) { return sqrt(max(color, 0.0)); }
float Saturate(float value) { return clamp(value, 0.0, 1.0); }
