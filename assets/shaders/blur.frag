// One direction of a Gaussian blur. _Step is the distance between samples, in texture coordinates.
uniform vec2 _Step;

void main() {
    o_color = texture(u_texture, v_uv) * 0.30
            + (texture(u_texture, v_uv - _Step) + texture(u_texture, v_uv + _Step)) * 0.235
            + (texture(u_texture, v_uv - 2.0 * _Step) + texture(u_texture, v_uv + 2.0 * _Step)) * 0.115;
}
