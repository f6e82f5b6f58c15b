// Plain colour, with no texture to sample.
void main() {
    o_color = v_color;
}
