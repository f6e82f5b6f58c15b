// A sprite under a material that shifts its colours or covers it with a mask colour.
uniform float _MaskOn;
uniform vec4 _MaskColor;
// Hue, saturation and value, worked out beforehand as the columns of one matrix.
uniform vec3 _ShiftRed;
uniform vec3 _ShiftGreen;
uniform vec3 _ShiftBlue;

void main() {
    vec4 color = texture(u_texture, v_uv) * v_color;
    vec3 shifted = mat3(_ShiftRed, _ShiftGreen, _ShiftBlue) * color.rgb;
    o_color = vec4(mix(shifted, _MaskColor.rgb * color.a, clamp(_MaskOn, 0.0, 1.0)), color.a);
}
