// The level's fog banks, fog ring and fake light, and the haze of distance.
#include "shaders/include/view"

uniform vec4 _FogColor;
uniform vec4 _HeightFog; // clear above x, solid below y
uniform vec4 _LeftFog, _RightFog, _ForwardFog, _BackFog; // solid at x, clear from y on
uniform vec4 _CenterFog;
uniform vec4 _RadiusFog; // solid at x, clear within y; z is the thickness of the ring drawn at y
uniform vec4 _RingColor;
uniform vec4 _FakePointLightParam; // position, and density: the light reaches 1 / density metres
uniform vec4 _FakePointLightColor;
uniform float _FakePointLightUnlitMult;

// How far a value has come from clear towards solid. A band without width is no fog.
float FogBand(float value, float clear, float solid) {
    return (value - clear) * (solid == clear ? 0.0 : 1.0 / (solid - clear));
}

// What the air does to an sRGB colour at a point: it becomes `color * kept + added`.
struct Air {
    vec3 kept;
    vec3 added;
    float clearness;
};

Air AirAt(vec3 world) {
    float radius = distance(world.xz, _CenterFog.xz);
    float fog = max(FogBand(world.y, _HeightFog.x, _HeightFog.y), FogBand(radius, _RadiusFog.y, _RadiusFog.x));
    fog = max(fog, max(FogBand(world.x, _LeftFog.y, _LeftFog.x), FogBand(world.x, _RightFog.y, _RightFog.x)));
    fog = max(fog, max(FogBand(world.z, _BackFog.y, _BackFog.x), FogBand(world.z, _ForwardFog.y, _ForwardFog.x)));
    fog = smoothstep(0.0, 1.0, fog) * fogAmount;
    float haze = Saturate((distance(world, cameraPosition) - hazeStart) * hazePerMetre) * hazeLimit * fogAmount;

    vec3 away = (world - _FakePointLightParam.xyz) * _FakePointLightParam.w;
    float reach = Saturate(1.0 - dot(away, away));
    vec3 inPool = 1.0 + _FakePointLightColor.rgb * _FakePointLightColor.a;
    vec3 light = mix(vec3(1.0), mix(vec3(_FakePointLightUnlitMult), inPool, reach * reach), fogAmount);

    float clearness = (1.0 - haze) * (1.0 - fog);
    return Air(light * clearness, light * mix(hazeColor * haze, ToGamma(_FogColor.rgb), fog), clearness);
}

vec3 DrawFogRing(vec3 color, vec3 world) {
    float fromRing = abs(distance(world.xz, _CenterFog.xz) - _RadiusFog.y);
    return mix(color, ToGamma(_RingColor.rgb), Saturate(FogBand(fromRing, _RadiusFog.z, 0.0)) * _RingColor.a * fogAmount);
}
