// Takes a stroke from where it was shaded into the painted texture. A texel that no triangle covers but that
// borders one takes the mean of its covered neighbours, so that smooth sampling along the edge of a piece of
// the layout finds the paint rather than the colour beyond it.
#include "fragment.glsl"

uniform sampler2D _PaintSource;
// Red above a half where the mesh lies.
uniform sampler2D _Coverage;

bool isCovered(ivec2 place) { return texelFetch(_Coverage, place, 0).r > 0.5; }

void main() {
    ivec2 place = ivec2(gl_FragCoord.xy);
    if (isCovered(place)) {
        fragColor = texelFetch(_PaintSource, place, 0);
        return;
    }
    ivec2 size = textureSize(_PaintSource, 0);
    vec4 sum = vec4(0.0);
    float count = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            ivec2 neighbour = place + ivec2(x, y);
            if (any(lessThan(neighbour, ivec2(0))) || any(greaterThanEqual(neighbour, size))) continue;
            if (!isCovered(neighbour)) continue;
            sum += texelFetch(_PaintSource, neighbour, 0);
            count += 1.0;
        }
    }
    fragColor = count > 0.0 ? sum / count : texelFetch(_PaintSource, place, 0);
}
