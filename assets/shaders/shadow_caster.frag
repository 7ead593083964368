// Only depth is written. What is see-through covers every other texel, which reads as half a shadow.

void main() {
#ifdef SEE_THROUGH
    if (((int(gl_FragCoord.x) + int(gl_FragCoord.y)) & 1) == 0) discard;
#endif
}
