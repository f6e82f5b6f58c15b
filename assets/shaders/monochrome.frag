// Drains the picture's colour: none of it at strength 0, all of it at 1.
uniform float _Strength;

void main() {
    vec4 color = texture(u_texture, v_uv);
    o_color = vec4(mix(color.rgb, vec3(Luminance(color.rgb)), min(_Strength, 1.0)), color.a);
}
