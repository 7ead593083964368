/*
 * Turns a rough glass mesh into its polished shape, vertex by vertex, as the sander passes over
 * it. SetTarget bakes the rough and the polished mesh and keeps both as arrays, so it has to run
 * before StartStep. StartStep brings in the sander, takes the vertices that already match as the
 * baseline, and sets isStarted, which lets Update run a mesh pass and refresh the progress each
 * frame. The routine waits for the done button or full progress, then completes the mesh, sends
 * the sander off and plays the light sweep.
 */
#include "steps/glass/polish_jewel_step.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/tweens/tween.h"
#include "progression/hud/main_window.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sounds_clip.h"
#include "shell/windows/ui_manager.h"
#include "steps/glass/laserable_jewel_piece.h"

namespace bauble {
namespace {

// The laser's cut animation sinks out of sight.
constexpr float CUT_LINE_DROP = 0.5f;
constexpr float CUT_LINE_DROP_SECONDS = 1.6f;
constexpr float PIECE_SECONDS = 1;
// StartStep waits this long after showSander, so the tween into the slot is over before the sander
// starts to move itself.
constexpr float SANDER_SECONDS = 0.6f;
constexpr float SANDER_LEAVE_SECONDS = 0.5f;
const Vec3 SANDER_LEAVE_WAY{0, 0, -0.2f};
// The sweep of light across the polished piece.
constexpr float SWEEP_FROM = 1.3f;
constexpr float SWEEP_TO = -1;
constexpr float SWEEP_SECONDS = 0.5f;
constexpr float STAR_SECONDS = 1;
// However far the sander went in a frame, the stops along its way that are tested.
constexpr int MAX_SWEEP_STOPS = 64;
// Keeps the divisor in updateMesh above zero when the detection volume's bounds are flat along an
// axis.
constexpr float MIN_SWEEP_STEP = 0.0005f;

// Projects the point onto the segment and clamps to its ends: from (0,0,0) to (2,0,0), the point
// (3,1,0) gives t = 6/4, clamped to 1, and so a distance of about 1.41 to the far end. A segment
// of no length, as when the sander rests, gives the plain distance to its start.
float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    const float length2 = glm::dot(way, way);
    const float t = length2 > 0 ? std::clamp(glm::dot(point - from, way) / length2, 0.f, 1.f) : 0.f;
    return glm::distance(point, from + t * way);
}

}  // namespace

void PolishJewelStep::Awake() {
    AbstractStep::Awake();
    sourceMesh = MakeAsset<Mesh>();
    destinationMesh = MakeAsset<Mesh>();
    // Off until StartStep switches it on, so that a press before then does not move it.
    sander->SetEnabled(false);
}

void PolishJewelStep::SetTarget(Ref<Node> value) {
    target = value;
    // The last position belongs to the former piece; keeping it would make the first pass sweep
    // from there.
    sweptFrom.reset();
    value->SetParent(node, Keep::World);
    objective = value->Get<JewelObjective>();
    polishableJewelPiece = value->GetInChildren<PolishableJewelPiece>(Search::All);

    if (const Ref<LaserableJewelPiece> cut = value->GetInChildren<LaserableJewelPiece>(Search::All)) {
        const Ref<Node> line = cut->cutLineAnimator->node;
        Tween::Move(line, line->Position() - Vec3(0, CUT_LINE_DROP, 0), CUT_LINE_DROP_SECONDS)
            .OnComplete([line] { line->SetActive(false); });
    }

    const Ref<SkinnedMeshRenderer> renderer = polishableJewelPiece->node->Get<SkinnedMeshRenderer>();
    // Both bakes come from one renderer, before and after blend shape 0 goes to full weight, so
    // index i means the same vertex in both. The rest of the step copies between the arrays by
    // index and relies on this.
    renderer->BakeMesh(*sourceMesh);
    renderer->SetBlendShapeWeight(0, 100);
    renderer->BakeMesh(*destinationMesh);
    // The renderer now shows the mesh that updateMesh edits, so the snaps become visible.
    renderer->mesh = sourceMesh;
    const MeshData& source = sourceMesh->Data();
    vertices = source.vertices;
    normals = source.normals;
    tangents = source.tangents;
    const MeshData& destination = destinationMesh->Data();
    destinationVertices = destination.vertices;
    destinationNormals = destination.normals;
    destinationTangents = destination.tangents;

    // The collider has the polished shape from the start, so it needs no rebuilding while the
    // visible vertices move.
    polishableJewelPiece->node->Add<MeshCollider>()->SetMesh(destinationMesh);
    // The piece, not the whole workpiece, goes to the base step; Target() still gives the
    // workpiece.
    AbstractStep::OnTargetChanged(polishableJewelPiece->node, PIECE_SECONDS);
    if (objective->PolishParticle) sander->SetPolishParticle(objective->PolishParticle);
    if (const Ref<Paintable> paintable = polishableJewelPiece->node->Get<Paintable>()) {
        paintable->SetEnabled(false);
        paintable->SetEnabled(true);
    }
}

// Stop 0 is the volume where it stands now. With 4 stops the shares are 0, 0.25, 0.5 and 0.75; the
// full share is left out because the last pass tested that place as its own stop 0.
bool PolishJewelStep::sweptOver(Vec3 point, Vec3 travel, int stops) const {
    const Ref<Collider> volume = sander->DetectCollider;
    // The volume as it stood a share of its travel back is this one moved back by that share: a point lies
    // in that one when the point moved on by the same share lies in this one.
    for (int stop = 0; stop < stops; ++stop) {
        const Vec3 shifted = point + travel * (static_cast<float>(stop) / static_cast<float>(stops));
        // A closest point equal to the point itself means that the point lies inside the volume.
        if (volume->ClosestPoint(shifted) == shifted) return true;
    }
    return false;
}

void PolishJewelStep::updateMesh() {
    const Ref<Collider> volume = sander->DetectCollider;
    const Mat4& toWorld = polishableJewelPiece->node->LocalToWorld();
    const bool withNormals =
        normals.size() == vertices.size() && destinationNormals.size() == vertices.size();
    const bool withTangents =
        tangents.size() == vertices.size() && destinationTangents.size() == vertices.size();
    // At its full speed the sander moves further in a frame than its own size: what it passed over since the
    // last pass is polished too, or a quick stroke would leave a dotted trail.
    const Bounds reach = volume->GetBounds();
    const Vec3 centre = reach.Center();
    // The first pass has no earlier position, so it tests only where the sander stands.
    const Vec3 travel = sweptFrom ? centre - *sweptFrom : Vec3(0);
    sweptFrom = centre;
    const Vec3 size = reach.Size();
    // Stops lie at most half the volume's thinnest side apart, until the cap is reached. With a
    // thinnest side of 0.02 the step is 0.01, and a travel of 0.033 gives ceil(3.3) = 4 stops.
    const float step = std::max(0.5f * std::min({size.x, size.y, size.z}), MIN_SWEEP_STEP);
    const int stops = std::clamp(static_cast<int>(std::ceil(glm::length(travel) / step)), 1, MAX_SWEEP_STOPS);
    // Half the diagonal of the bounds, so a sphere of this radius holds the whole volume. It lets
    // the loop pass over distant vertices before the costlier collider queries.
    const float radius = 0.5f * glm::length(size);
    int same = 0;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 before = vertices[i];
        const Vec3 point = toWorld * Vec4(before, 1);
        if (DistanceToSegment(point, centre - travel, centre) <= radius && sweptOver(point, travel, stops)) {
            vertices[i] = destinationVertices[i];
            if (withNormals) normals[i] = destinationNormals[i];
            if (withTangents) tangents[i] = destinationTangents[i];
        }
        // Counted as it was at the start of this pass.
        if (glm::distance(before, destinationVertices[i]) < SAME_POINT_DISTANCE) ++same;
    }
    currentSamePointCount = same;
    MeshData& data = sourceMesh->Edit();
    data.vertices = vertices;
    if (withNormals) data.normals = normals;
    if (withTangents) data.tangents = tangents;
    // The frost shows on the vertices still to polish, the very ones that the progress waits for.
    data.uv2.resize(vertices.size());
    // Read after the snaps, so the frost clears in the same pass, while the count follows one pass
    // later.
    for (size_t i = 0; i < vertices.size(); ++i)
        data.uv2[i].x = glm::distance(vertices[i], destinationVertices[i]) < SAME_POINT_DISTANCE ? 1.f : 0.f;
}

// Vertices that matched from the start are left out of both sides. With 1000 vertices, 200 of them
// matching at first and 560 now, the result is 360/800 = 0.45.
float PolishJewelStep::measure() const {
    const int toPolish = static_cast<int>(vertices.size()) - originSamePointCount;
    // A piece whose rough shape is already its polished one has nothing left to do.
    if (toPolish <= 0) return 1;
    return static_cast<float>(currentSamePointCount - originSamePointCount) / static_cast<float>(toPolish);
}

// Covers what the player left when pressing done early. The working arrays are set along with the
// mesh, so a later pass would find everything in place.
void PolishJewelStep::finishMesh() {
    MeshData& data = sourceMesh->Edit();
    data.vertices = vertices = destinationVertices;
    if (destinationNormals.size() == vertices.size()) data.normals = normals = destinationNormals;
    if (destinationTangents.size() == vertices.size()) data.tangents = tangents = destinationTangents;
    data.uv2.assign(vertices.size(), Vec2(1, 0));
    if (const Ref<Paintable> paintable = polishableJewelPiece->node->Get<Paintable>()) {
        for (const Ref<PaintableTexture> texture : paintable->Textures()) texture->Clear(WHITE);
    }
}

void PolishJewelStep::showSander() {
    const Ref<Node> tool = sander->node;
    tool->SetParent(sanderSlot, Keep::World);
    Tween::ToParentPose(tool, SANDER_SECONDS);
}

// The sander is disabled first, so that its own Update no longer sets the position that the tween
// is moving.
void PolishJewelStep::hideSander() {
    sander->SetEnabled(false);
    const Ref<Node> tool = sander->node;
    Tween::Move(tool, tool->Position() + SANDER_LEAVE_WAY, SANDER_LEAVE_SECONDS).OnComplete([tool] {
        tool->SetActive(false);
    });
}

void PolishJewelStep::Update() {
    if (!isStarted) return;
    updateMesh();
    currentProgress = measure();
    createJewelWindow->SetProgress(currentProgress);
    if (currentProgress > DONE_PROGRESS) createJewelWindow->ShowDoneButton(true);
    if (Input::PointerPressed()) mainWindow->HideTips();
}

Routine PolishJewelStep::StartStep() {
    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    createJewelWindow = mainWindow->LoadWindow<CreateJewelWindow>("UI_CreateJewelWindow");
    createJewelWindow->ShowProgressBar(true);
    createJewelWindow->SetProgress(0);
    co_await WaitSeconds(0.7f);
    showSander();
    co_await WaitSeconds(SANDER_SECONDS);

    mainWindow->ShowTips("SWIPE TO POLISH");
    sander->SetEnabled(true);
    updateMesh();
    // Must follow the first updateMesh, which fills the count, and come before measure, which
    // subtracts it.
    originSamePointCount = currentSamePointCount;
    // Right after the baseline is taken the measure is 0, or 1 if nothing needs polishing; in that
    // case the wait below ends at once.
    currentProgress = measure() >= 1 ? 1 : 0;
    isStarted = true;
    // The button's action holds its own share of the flag, so a late click still writes to live
    // memory after this routine has ended.
    const auto done = std::make_shared<bool>(false);
    createJewelWindow->SetDoneButtonClickAction([done] { *done = true; });
    // By reference: GCC 12 frees twice what a lambda in a co_await captures by value.
    co_await WaitUntil([this, &done] { return *done || currentProgress >= 1; });

    SoundManager::Instance->StopSFX(SoundsClip::glass_polish_loop);
    if (sander->polishPartcile) sander->polishPartcile->Stop();
    createJewelWindow->ShowDoneButton(false);
    finishMesh();
    polishableJewelPiece->node->SetParent(target, Keep::World);
    // Has to be cleared before the next wait: Update would otherwise run during the light sweep,
    // find the progress full and show the done button again.
    isStarted = false;
    hideSander();
    co_await LightSweep();
    createJewelWindow->Destroy();
}

Routine PolishJewelStep::LightSweep() {
    const Ref<MeshRenderer> renderer = polishableJewelPiece->node->Get<MeshRenderer>();
    // The sweep uses material index 2, so a piece with fewer than three materials goes without it
    // but still waits the same time.
    if (renderer->materials.size() > 2) {
        const Asset<Material> sweep = renderer->OwnMaterial(2);
        sweep->SetVector("_MainTex_ST", {1, 1, SWEEP_FROM, 0});
        sweep->SetMainColor({1, 1, 1, 0.5f});
        // Slides the texture's horizontal offset, the third component, across the piece; on
        // completion the alpha goes to 0 and the offset returns to its start.
        Tween::Value(polishableJewelPiece->node, SWEEP_FROM, SWEEP_TO, SWEEP_SECONDS, [sweep](float x) {
            sweep->SetVector("_MainTex_ST", {1, 1, x, 0});
        }).OnComplete([sweep] {
            sweep->SetMainColor({1, 1, 1, 0});
            sweep->SetVector("_MainTex_ST", {1, 1, SWEEP_FROM, 0});
        });
    }
    co_await WaitSeconds(SWEEP_SECONDS);
    if (!lightSweepStarParticle) co_return;
    const Ref<Node> stars = Instantiate(lightSweepStarParticle, polishableJewelPiece->node);
    stars->SetLocalPosition({});
    stars->SetActive(true);
    const Ref<ParticleSystem> particles = stars->GetInChildren<ParticleSystem>();
    if (particles) particles->Play();
    co_await WaitSeconds(STAR_SECONDS);
    if (particles) particles->Stop();
    // Stop ends the emission; this second wait gives the sparkles already in the air time to fade.
    co_await WaitSeconds(STAR_SECONDS);
}

}  // namespace bauble
