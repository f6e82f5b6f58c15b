// For laying one frame over another with blending: it weighs _Blend times as much as what is already there.
uniform float _Blend;

void main() {
    float weight = max(_Blend, 0.0);
    o_color = texture(u_texture, v_uv) * (weight / (weight + 1.0));
}
