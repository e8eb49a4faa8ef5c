// The vertex of a mesh, and the matrix of its instance and bone.
#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor; // sRGB, with glow in alpha
layout(location = 3) in vec2 inUv;
layout(location = 4) in float inBone;
layout(location = 5) in float inUv2; // the first of the mesh's second coordinates

layout(std140, binding = 1) uniform Poses { vec4 poseRows[1023]; };
uniform int _BonesPerInstance;

mat4x3 ObjectToWorld() {
    int row = 3 * (gl_InstanceID * _BonesPerInstance + min(int(inBone), _BonesPerInstance - 1));
    return transpose(mat3x4(poseRows[row], poseRows[row + 1], poseRows[row + 2]));
}

// By cofactors, so that squashed and mirrored objects are still lit correctly.
vec3 NormalToWorld(mat4x3 pose, vec3 normal) {
    mat3 cofactors = mat3(cross(pose[1], pose[2]), cross(pose[2], pose[0]), cross(pose[0], pose[1]));
    vec3 turned = cofactors * normal * sign(dot(pose[0], cofactors[0]));
    return turned * inversesqrt(max(dot(turned, turned), 1e-30));
}
#endif
