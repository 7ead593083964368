// Copies the texels of a painted texture as they are, where a stroke is about to be shaded.
#include "fragment.glsl"

uniform sampler2D _PaintSource;

void main() { fragColor = texelFetch(_PaintSource, ivec2(gl_FragCoord.xy), 0); }
