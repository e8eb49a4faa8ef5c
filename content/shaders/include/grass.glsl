// A field's blades, eleven floats each: root, colour, normal, then width and height.
struct Blade {
    vec3 root; // moved by _PositionOffset
    vec3 color;
    vec3 normal;
    vec2 size;
};

uniform vec4 _PositionOffset;

#ifdef INSTANCE_ATTRIBUTES
// For a vertex stage that reads no storage block: the blade of this instance comes as attributes, in the same order.
layout(location = 6) in vec4 inBlade0;
layout(location = 7) in vec4 inBlade1;
layout(location = 8) in vec3 inBlade2;

Blade InstanceBlade() {
    return Blade(inBlade0.xyz + _PositionOffset.xyz, vec3(inBlade0.w, inBlade1.xy), vec3(inBlade1.zw, inBlade2.x),
                 inBlade2.yz);
}
#else
layout(std430, binding = 0) readonly buffer _AllGrassBuffer { float bladeFloats[]; };

vec3 BladeVector(uint blade, uint first) {
    uint at = blade * 11u + first;
    return vec3(bladeFloats[at], bladeFloats[at + 1u], bladeFloats[at + 2u]);
}

Blade BladeAt(uint blade) {
    return Blade(BladeVector(blade, 0u) + _PositionOffset.xyz, BladeVector(blade, 3u), BladeVector(blade, 6u),
                 BladeVector(blade, 8u).yz);
}
#endif
