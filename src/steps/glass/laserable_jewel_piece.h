#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/animation/spline.h"
#include "platform/render/mesh_renderer.h"

namespace bauble {

// A shape of glass piece as the laser cuts it: the path that the laser follows, the cut's animation, driven
// by the float "MotionTime" from 0 to 1, and the dashed outline.
class LaserableJewelPiece : public Component {
public:
    // Every part of the piece.
    std::vector<Ref<MeshRenderer>> renderers;
    // What the polish works on: the glass in slot 0, its polished look in slot 1.
    Ref<MeshRenderer> polishableRenderer;
    OptionalRef<Node> Jewel;
    OptionalRef<Node> BrokenPiece;
    Ref<bauble::Spline> Spline;
    Ref<Animator> cutLineAnimator;
    // Its renderer shows the outline.
    Ref<Node> cutAntsLine;
    // Fired on the cut's animator when the piece is the one shown.
    std::string AnimationName;
    Color LazerColor = WHITE;

    COPIED_FIELDS(Component, renderers, polishableRenderer, Jewel, BrokenPiece, Spline, cutLineAnimator,
                  cutAntsLine, AnimationName, LazerColor)

    // Every slot of every part takes `material`; then the polished part takes both.
    void SetMaterial(Asset<Material> material, Asset<Material> polishMaterail);
};

}  // namespace bauble
