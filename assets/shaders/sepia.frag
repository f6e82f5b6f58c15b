// Turns the picture into an old photograph.
uniform float _Strength;

const vec3 kTone = vec3(1.12, 0.94, 0.70);

void main() {
    vec4 color = texelFetch(u_texture, ivec2(v_uv * vec2(textureSize(u_texture, 0))), 0);
    o_color = vec4(mix(color.rgb, kTone * Luminance(color.rgb), min(_Strength, 1.0)), color.a);
}
