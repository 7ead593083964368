#pragma once

#include "platform/ui/text.h"

namespace bauble {

// Text wrapped round the inside of a cylinder, as a name engraved inside a ring. The cylinder touches the
// text's plane along the rectangle's middle, and its axis runs parallel to the node's y, `radius` in front
// of the text (towards -z, the side that text faces): the lines run round the axis, facing it, and stack
// along it. Lengths along the text are kept. A radius of 0 leaves the text flat.
class CurvedText : public Text {
public:
    // Canvas units.
    float radius = 0;

    COPIED_FIELDS(Text, radius)

    // Where a point of the flat layout lies once wrapped, in the node's space.
    Vec3 Bend(Vec3 flat) const;
    // Makes the mesh again from the present text, font and radius. Drawing does that too.
    void Rebuild() { rebuilds++; }
    int Rebuilds() const { return rebuilds; }

    void FillMesh(UiMesh& mesh) override;

private:
    int rebuilds = 0;
};

}  // namespace bauble
