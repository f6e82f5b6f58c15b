// Turns the picture into an old photograph.
uniform float _Strength;

const vec3 kTone = vec3(1.12, 0.94, 0.70);

void main() {
    vec4 color = texture(u_texture, v_uv);
    o_color = vec4(mix(color.rgb, kTone * Luminance(color.rgb), min(_Strength, 1.0)), color.a);
}
