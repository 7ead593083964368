// The carrier that holds the nut during the cut: it slides the nut under the saw with a cut mark on it,
// judges the tap, cuts the mesh as the saw goes down, drops the cut-off piece, paints the fresh faces and
// turns the nut half round between the two cuts.
#pragma once

#include <limits>
#include <vector>

#include "platform/base/curve.h"
#include "platform/paint/paint_decal.h"
#include "steps/framework/objectives.h"

namespace bauble {

class Cuttable : public Component {
public:
    // World units a second along -z.
    float moveSpeed = 0.1f;
    // The blade, which the marks are measured against.
    Ref<Node> cutter;
    // The slide ends when the carrier's z is below the blade's by less than this.
    float offsetToCutter = 0.04f;
    // Whose first child's renderer becomes the cut-off piece.
    Ref<Node> model;
    Ref<Node> marchingAntsLeft;
    Ref<Node> marchingAntsRight;
    // The mark's colour while it lies within `errorRange` of the blade.
    bauble::Color cutPositionColor = WHITE;
    float leftCutOffset = 0.009f;
    float rightCutOffset = -0.009f;
    float errorRange = 0.0025f;
    // The height added while the nut turns, over the turn from 0 to 1.
    Curve flipUpCurve;
    Ref<PaintDecal> painterDecal;
    Ref<PaintDecal> newPainterDecalLeftSide;
    Ref<PaintDecal> newPainterDecalRightSide;

    COPIED_FIELDS(Component, moveSpeed, cutter, offsetToCutter, model, marchingAntsLeft, marchingAntsRight,
                  cutPositionColor, leftCutOffset, rightCutOffset, errorRange, flipUpCurve, painterDecal,
                  newPainterDecalLeftSide, newPainterDecalRightSide)

    // Takes the nut onto the carrier and makes its faces paintable.
    void SetTarget(Ref<NutObjective> nut);
    // 0 shows the right mark, 1 the left, anything else neither.
    void SetMarchingAntsIndex(int index);
    // The mark that is shown; empty for none.
    OptionalRef<Node> CurrentMarchingAnts() const { return currentMarchingAnts; }

    // Slides the nut towards the blade until StopMove or the end of its travel.
    Routine StartMove();
    void StopMove() { canMove = false; }
    bool IsMoving() const { return canMove; }
    // Set by the slide alone: whether the mark lay within the error range of the blade in its last frame.
    bool IsPerfect() const { return isPerfect; }

    bool isMarchingAntsPerfect() const;
    // From the blade to the mark, along z.
    float GetDistance() const;
    bool IsCutMore() const { return isMoreOrLess; }
    // Whether the plane of constant z through that world z crosses the nut.
    bool IsInside(float z) const;

    // The three phases of one cut, in the nut's frame through the world z of the blade; `direction` is +1
    // for the first cut, which takes off what lies below the plane, and -1 for the second.
    void PrepareCut(float z, int direction);
    // Each frame while the saw goes down: what of the cut-off side lies above the blade meets the plane.
    void Cut(Vec3 position, int direction);
    void AfterCut(float z, int direction);

    // Turns the nut half round about y and brings it back to where the slide began.
    Routine FlipAndResetPosition();

    // Presses what lies beyond the plane onto it (+1: below it, else above), `offset` short of it.
    static void doCutMesh(Mesh& mesh, float plane, int direction, float offset);
    // The same, only for the vertices above `sawPosition`, on `vertices`, which then go into the mesh.
    static void doCutMesh(Mesh& mesh, std::vector<Vec3>& vertices, Vec3 sawPosition, int direction,
                          float offset);

protected:
    void Start() override;

private:
    // The local z of the point (0, 0, z) in the nut's frame.
    float nutLocalZ(float z) const;
    void hideDecals();
    // The paintable texture of the cut faces' slot, added unless it is there.
    static Ref<PaintableTexture> paintTextureOn(Ref<Node> on);

    Ref<Node> cacheTransform;
    OptionalRef<NutObjective> target;
    Vec3 cuttableOriginPosition;
    bool canMove = false;
    OptionalAsset<Material> currentMarchingAntsMaterial;
    bauble::Color originMarchingAntsColor;
    OptionalRef<Node> currentMarchingAnts;
    Bounds meshBounds;
    float lastCutPosition = std::numeric_limits<float>::lowest();
    bool isMoreOrLess = false;
    bool isPerfect = false;
    std::vector<Vec3> tempVertices;
    OptionalAsset<Mesh> targetMesh;
    // The cut-off piece of the current cut.
    OptionalRef<Node> rightGO;
    bool needCut = false;
};

}  // namespace bauble
