// Smears the picture away from a centre, given as 0..1 from the bottom left. The strength is the length of the
// smear as a share of the distance to the centre.
uniform int _SampleCount;
uniform float _Strength;
uniform float _CenterX;
uniform float _CenterY;

void main() {
    int count = max(_SampleCount, 1);
    vec2 size = vec2(textureSize(u_texture, 0));
    vec2 texel = v_uv * size;
    vec2 stride = (clamp(vec2(_CenterX, _CenterY), 0.0, 1.0) * size - texel) * min(_Strength, 1.0) / float(count);
    vec4 sum = vec4(0.0);
    for (int index = 0; index < count; ++index) {
        sum += texelFetch(u_texture, ivec2(texel + stride * float(index)), 0);
    }
    o_color = sum / float(count);
}
