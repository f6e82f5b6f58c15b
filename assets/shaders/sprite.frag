// A tinted texture: what nearly everything is drawn with.
void main() {
    o_color = texture(u_texture, v_uv) * v_color;
}
