/*
 * Slides the nut towards the blade, judges how near its mark lies, and shapes the cut by moving
 * vertices. No triangle is removed: what lies beyond the plane is pressed flat onto it, while a
 * copy pressed the other way becomes the piece that falls. SetTarget comes first; each cut then
 * needs SetMarchingAntsIndex, StartMove, PrepareCut, Cut while the saw sinks, and AfterCut, with
 * FlipAndResetPosition between the two cuts. needCut and the working vertices set by PrepareCut
 * carry the cut through to AfterCut.
 */
#include "steps/cut/cuttable.h"

#include "platform/base/time.h"
#include "platform/paint/material_cloner.h"
#include "platform/physics/rigidbody.h"
#include "platform/tweens/tween.h"
#include "progression/flow/level_manager.h"
#include "shell/sound/sound_manager.h"

namespace bauble {
namespace {

// As planes these two press nothing: no vertex lies above HIGHEST or below LOWEST.
constexpr float HIGHEST = std::numeric_limits<float>::max();
constexpr float LOWEST = std::numeric_limits<float>::lowest();
// What the paint of a cut face starts from: nothing.
constexpr Color UNPAINTED{0, 0, 0, 0};
// How long a decal stays shown to paint.
constexpr float DECAL_SECONDS = 0.1f;
// How long the cut-off piece lies about.
constexpr float PIECE_SECONDS = 5;

// Without a level manager the answer is 0, which gives StartMove the first day's exact stop.
int CurrentLevel() {
    const Ref<LevelManager> levels = LevelManager::Instance();
    return levels ? levels->currentLevel : 0;
}

// Whether the vertex lies beyond the plane on the side that a cut in this direction presses.
float Clamped(float z, float plane, int direction, float offset) {
    // With the plane at 0.2 and an offset of 0.001, direction 1 moves a z of 0.1 to 0.201 and
    // leaves 0.3 alone; direction -1 moves 0.3 to 0.199 and leaves 0.1 alone.
    if (direction == 1) return z < plane ? plane + offset : z;
    return z > plane ? plane - offset : z;
}

void Recalculate(Mesh& mesh) {
    // Tangents are built from normals, so the normals come first.
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    mesh.RecalculateBounds();
}

}  // namespace

void Cuttable::Start() {
    cacheTransform = node;
    // Taken before the first slide, as the turn between the cuts brings x and z back here.
    cuttableOriginPosition = node->Position();
    hideDecals();
    lastCutPosition = LOWEST;
}

void Cuttable::hideDecals() {
    for (Ref<PaintDecal> decal : {painterDecal, newPainterDecalLeftSide, newPainterDecalRightSide}) {
        decal->node->SetActive(false);
    }
}

Ref<PaintableTexture> Cuttable::paintTextureOn(Ref<Node> on) {
    // A nut copied from one that was on a carrier already has them.
    Ref<PaintableTexture> existing;
    // Both slot and property must match; of several matches the last one visited is used.
    on->ForEach<PaintableTexture>([&](PaintableTexture& texture) {
        if (texture.slot == 0 && texture.property == "_PaintableTex") existing = &texture;
    });
    if (existing) return existing;
    on->Add<MaterialCloner>()->index = 0;
    Ref<PaintableTexture> texture = on->Add<PaintableTexture>();
    texture->slot = 0;
    texture->property = "_PaintableTex";
    texture->startColor = UNPAINTED;
    return texture;
}

void Cuttable::SetTarget(Ref<NutObjective> nut) {
    target = nut;
    nut->node->SetParent(node, Keep::World);
    for (auto [mark, z] : {std::pair{marchingAntsRight, rightCutOffset}, {marchingAntsLeft, leftCutOffset}}) {
        const Vec3 position = mark->LocalPosition();
        mark->SetLocalPosition({position.x, position.y, z});
    }
    // Measured before any cut and not refreshed by one, so IsInside also tests the second cut
    // against the uncut length.
    meshBounds = nut->GetMesh()->GetBounds();

    Ref<Paintable> paintable = nut->node->GetInChildren<Paintable>(Search::All);
    const Ref<Node> paintNode = paintable ? paintable->node : nut->GetMeshRenderer()->node;
    painterDecal->target = paintTextureOn(paintNode);
    if (!paintable) paintable = paintNode->Add<Paintable>();
    // Enabled again, it takes up the new texture.
    paintable->SetEnabled(false);
    paintable->SetEnabled(true);
}

// 0 shows the right mark and 1 the left. Any other index hides both, as when the saw touches the
// nut and CutStep passes 2.
void Cuttable::SetMarchingAntsIndex(int index) {
    marchingAntsLeft->SetActive(false);
    marchingAntsRight->SetActive(false);
    currentMarchingAnts = nullptr;
    currentMarchingAntsMaterial = nullptr;
    if (index == 0) currentMarchingAnts = marchingAntsRight;
    if (index == 1) currentMarchingAnts = marchingAntsLeft;
    if (!currentMarchingAnts) return;
    currentMarchingAnts->SetActive(true);
    // Its own copy, so that the colour it is left in goes with it.
    currentMarchingAntsMaterial =
        currentMarchingAnts->GetInChildren<MeshRenderer>(Search::All)->OwnMaterial(0);
    originMarchingAntsColor = currentMarchingAntsMaterial->MainColor();
}

bool Cuttable::isMarchingAntsPerfect() const {
    // Without a mark GetDistance gives 0, which would pass for perfect, hence the first test.
    return currentMarchingAnts && std::abs(GetDistance()) < errorRange;
}

float Cuttable::GetDistance() const {
    // Positive while the mark has yet to reach the blade: a mark at 0.5 and a blade at 0.3 leave
    // 0.2 to go.
    return currentMarchingAnts ? currentMarchingAnts->Position().z - cutter->Position().z : 0;
}

float Cuttable::nutLocalZ(float z) const {
    // Leaving x and y at 0 is right only while the nut's z axis runs along the world's. A half
    // turn about y keeps that but reverses the sign, so the second cut needs the opposite
    // direction.
    return target->GetMeshRenderer()->node->InverseTransformPoint({0, 0, z}).z;
}

bool Cuttable::IsInside(float z) const {
    constexpr float MARGIN = 0.002f;
    const float local = nutLocalZ(z);
    // A blade that only grazes an end counts as a miss: for a mesh from -0.1 to 0.1, a local z of
    // 0.097 is inside and 0.099 is not.
    return meshBounds.min.z + MARGIN < local && local < meshBounds.max.z - MARGIN;
}

Routine Cuttable::StartMove() {
    const int level = CurrentLevel();
    canMove = true;
    isPerfect = false;
    while (canMove) {
        cacheTransform->SetPosition(cacheTransform->Position() - Vec3(0, 0, moveSpeed * Time::Delta()));
        const bool perfect = isMarchingAntsPerfect();
        const float bladeZ = cutter->Position().z;
        isMoreOrLess = currentMarchingAnts && currentMarchingAnts->Position().z < bladeZ;
        if (currentMarchingAntsMaterial) {
            currentMarchingAntsMaterial->SetMainColor(perfect ? cutPositionColor : originMarchingAntsColor);
        }
        if (level != 0) {
            // Stored anew each frame, so that when a tap stops the slide the verdict is that of
            // the last move.
            isPerfect = perfect;
            // A blank that nobody taps stops by itself here, past the blade or short of it by
            // offsetToCutter.
            if (cacheTransform->Position().z < bladeZ + offsetToCutter) break;
        } else if (const float distance = GetDistance(); distance < 0) {
            // The first day's mark stops exactly under the blade.
            cacheTransform->SetPosition(cacheTransform->Position() - Vec3(0, 0, distance));
            // The step back undoes the overshoot: a distance of -0.004 moves the blank up z by
            // 0.004. The value of perfect dates from before it, so colour and verdict are set
            // outright.
            if (currentMarchingAntsMaterial) currentMarchingAntsMaterial->SetMainColor(cutPositionColor);
            isPerfect = true;
            break;
        }
        co_await NextFrame();
    }
    canMove = false;
}

void Cuttable::doCutMesh(Mesh& mesh, float plane, int direction, float offset) {
    for (Vec3& vertex : mesh.Edit().vertices) vertex.z = Clamped(vertex.z, plane, direction, offset);
}

// Presses only the vertices above the saw, so the cut grows downwards as it sinks: with the saw at
// a local y of 0.05, a vertex at 0.08 moves and one at 0.02 waits.
void Cuttable::doCutMesh(Mesh& mesh, std::vector<Vec3>& vertices, Vec3 sawPosition, int direction,
                         float offset) {
    for (Vec3& vertex : vertices) {
        if (sawPosition.y < vertex.y) vertex.z = Clamped(vertex.z, sawPosition.z, direction, offset);
    }
    mesh.Edit().vertices = vertices;
}

void Cuttable::PrepareCut(float z, int direction) {
    // Stays false when the blade is beside the nut; Cut and AfterCut then do nothing and no piece
    // is made.
    needCut = false;
    if (!IsInside(z)) return;
    const float plane = nutLocalZ(z);
    needCut = true;

    // The piece is the nut as it stands, of which the cut keeps only what lies beyond the plane.
    const Ref<Node> copy = Instantiate(model, node);
    const Ref<Node> piece = copy->Child(0);
    const Ref<Node> nutModel = target->GetMeshRenderer()->node;
    Ref<MeshRenderer> renderer = piece->Get<MeshRenderer>();
    renderer->materials.at(0) = target->GetMaterial();
    // A mesh of its own, so that nut and piece can be pressed to opposite sides.
    renderer->mesh = MakeAsset<Mesh>(target->GetMesh()->Data());
    piece->layer = Layer::NewCuttable;
    piece->SetPosition(nutModel->Position());
    piece->SetRotation(nutModel->Rotation());
    Mesh& mesh = *renderer->mesh;
    // For direction 1 and a plane at 0.2 the piece ends at 0.1985 and the nut, pressed with 0.001,
    // at 0.201, which keeps the two faces apart.
    doCutMesh(mesh, plane, -direction, 0.0015f);
    doCutMesh(mesh, lastCutPosition, direction, 0);
    Recalculate(mesh);
    if (Ref<MeshCollider> collider = piece->Get<MeshCollider>()) collider->SetMesh(renderer->mesh);
    rightGO = piece;

    targetMesh = target->GetMesh();
    tempVertices = targetMesh->Data().vertices;

    const Ref<PaintableTexture> pieceTexture = paintTextureOn(piece);
    piece->Add<Paintable>();
    newPainterDecalLeftSide->target = pieceTexture;
    newPainterDecalRightSide->target = pieceTexture;
    for (Ref<PaintDecal> decal : {painterDecal, newPainterDecalLeftSide, newPainterDecalRightSide}) {
        decal->color = target->Color();
    }
    // After the turn, the piece's far face is the first cut's.
    if (lastCutPosition > LOWEST) newPainterDecalRightSide->node->SetActive(true);
    Tween::DelayedCall(node, DECAL_SECONDS, [this] { newPainterDecalRightSide->node->SetActive(false); });
    // Set last, because the second press and the decal test above need the earlier value.
    lastCutPosition = plane;
}

void Cuttable::Cut(Vec3 position, int direction) {
    if (!needCut) return;
    const Vec3 local = target->GetMeshRenderer()->node->InverseTransformPoint(position);
    doCutMesh(*targetMesh, tempVertices, local, direction, 0.001f);
}

void Cuttable::AfterCut(float z, int direction) {
    if (!needCut) return;
    const float plane = nutLocalZ(z);
    newPainterDecalLeftSide->node->SetActive(true);
    SoundManager::Instance->PlaySFX("hand_saw_after_cut", false);

    // Local copies for the delayed calls, since the next PrepareCut may put another piece in
    // rightGO before they run.
    const Ref<Node> piece = rightGO;
    const Ref<NutObjective> nut = target;
    Tween::DelayedCall(node, DECAL_SECONDS, [this, piece, nut] {
        newPainterDecalLeftSide->node->SetActive(false);
        if (piece) {
            // Free of the carrier, so that the turn to come leaves it where it fell.
            piece->Parent()->SetParent(node->Parent(), Keep::World);
            Ref<Rigidbody> body = piece->Add<Rigidbody>();
            body->SetAngularVelocity({-10, 0, 0});
            body->SetVelocity({0, 0, -0.3f});
        }
        if (nut) {
            // Sawing only moves vertices; the normals, tangents and bounds are brought up to date
            // here.
            Recalculate(*nut->GetMesh());
            // So that the piece, falling, meets the nut as it now is.
            nut->UpdateMeshCollider();
        }
    });
    // The copy that holds the piece goes with it.
    Tween::DelayedCall(node, PIECE_SECONDS, [piece] {
        if (piece && piece->Parent()) piece->Parent()->Destroy();
    });

    painterDecal->node->SetActive(true);
    SoundManager::Instance->PlaySFX("hand_saw_after_cut", false);
    Tween::DelayedCall(node, DECAL_SECONDS, [this] { painterDecal->node->SetActive(false); });
    // Takes in vertices of any height, so that those the saw had not yet passed are pressed too.
    // It runs before the delayed recalculation above.
    doCutMesh(*targetMesh, plane, direction, 0.001f);
}

Routine Cuttable::FlipAndResetPosition() {
    const Vec3 position = cacheTransform->Position();
    const Quat rotation = cacheTransform->Rotation();
    const Quat goal = Euler({0, 180, 0});
    const Tween flip = Tween::Value(node, 0, 1, 0.4f, [this, position, rotation, goal](float v) {
        // Clamped for the way back in x and z only; the height curve and the turn take v as it
        // comes.
        const float share = glm::clamp(v, 0.f, 1.f);
        const Vec3 flat = Lerp(position, cuttableOriginPosition, share);
        cacheTransform->SetPosition({flat.x, position.y + flipUpCurve.Evaluate(v), flat.z});
        cacheTransform->SetRotation(Slerp(rotation, goal, v));
    });
    co_await flip;
    // Presses nothing in direction -1, and, being above LOWEST, makes the next PrepareCut show the
    // right-side decal.
    lastCutPosition = HIGHEST;
}

}  // namespace bauble
