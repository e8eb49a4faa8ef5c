// One triangle over the whole target, for passes that turn one picture into another.
VARYING vec2 uv;

#ifdef VERTEX
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D _Source;
uniform vec2 _Step; // the distance between taps, in texture coordinates
out vec4 outColor;
#endif
