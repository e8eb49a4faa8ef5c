// A field's blades, eleven floats each: root, colour, normal, then width and height.
layout(std430, binding = 0) readonly buffer _AllGrassBuffer { float bladeFloats[]; };
uniform vec4 _PositionOffset;

vec3 BladeVector(uint blade, uint first) {
    uint at = blade * 11u + first;
    return vec3(bladeFloats[at], bladeFloats[at + 1u], bladeFloats[at + 2u]);
}

vec3 BladeRoot(uint blade) { return BladeVector(blade, 0u) + _PositionOffset.xyz; }
vec3 BladeColor(uint blade) { return BladeVector(blade, 3u); }
vec3 BladeNormal(uint blade) { return BladeVector(blade, 6u); }
vec2 BladeSize(uint blade) { return BladeVector(blade, 8u).yz; }
