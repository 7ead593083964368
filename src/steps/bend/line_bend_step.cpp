#include "steps/bend/line_bend_step.h"

#include <cmath>
#include <map>

#include "platform/animation/mesh_sequence_player.h"
#include "platform/input/haptics.h"
#include "platform/physics/collider.h"
#include "platform/tweens/tween.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sounds_clip.h"
#include "shell/windows/ui_manager.h"
#include "shell/windows/ui_utils.h"
#include "steps/framework/objectives.h"

namespace bauble {
namespace {

constexpr const char* TIME_PARAMETER = "Time";
constexpr float TIME_STEP = 0.1f;
constexpr float STROKE_SECONDS = 0.3f;
constexpr float SETTLE_SECONDS = 0.1f;
// The k-even and k-odd halves of a bone's reach: the weights at the start of the half and their change
// across it, on the bone, the next and the one after.
constexpr Vec3 EVEN_START{0.5f, 0.5f, 0}, EVEN_CHANGE{-0.372f, 0.222f, 0.15f};
constexpr Vec3 ODD_START{0.128f, 0.722f, 0.15f}, ODD_CHANGE{-0.128f, -0.222f, 0.35f};

Vec3 Direction(const Mat4& matrix, Vec3 v) { return Vec3(matrix * Vec4(v, 0)); }

// Of the spoon's length from each end, what widens to meet the other end.
constexpr float MEET_REACH = 0.15f;

// Blending neighbouring bones follows the arc closely along the spoon, but not at its two ends, which fall
// a few degrees short of each other and a little off the round: where they meet, the ring would show a gap
// with a step in it. This lays every vertex of the baked ring on the arc that the spoon's middle keeps, at
// its place along the spoon and its height in it, and closes the ring where its ends nearly meet.
void RoundOff(MeshData& ring, const MeshData& straight) {
    const size_t count = std::min(ring.vertices.size(), straight.vertices.size());
    if (count == 0) return;
    // Along the spoon from its tip, and up from its bottom, as it lay straight.
    const auto along = [&](size_t i) { return -straight.vertices[i].z; };
    const auto height = [&](size_t i) { return straight.vertices[i].y; };
    float first = along(0), last = along(0);
    Bounds bounds{ring.vertices[0], ring.vertices[0]};
    for (size_t i = 0; i < count; ++i) {
        first = std::min(first, along(i));
        last = std::max(last, along(i));
        bounds.Encapsulate(ring.vertices[i]);
    }
    const float length = last - first, middle = (first + last) / 2;
    if (!(length > 0)) return;
    const Vec2 centre(bounds.Center().y, bounds.Center().z);
    const auto angleOf = [&](size_t i) {
        const Vec2 d = Vec2(ring.vertices[i].y, ring.vertices[i].z) - centre;
        return std::atan2(d.y, d.x);
    };
    size_t nearest = 0;
    for (size_t i = 0; i < count; ++i) {
        if (std::abs(along(i) - middle) < std::abs(along(nearest) - middle)) nearest = i;
    }
    const float middleAngle = angleOf(nearest);
    // Least squares over the middle of the spoon, where the bones hold it true: the angle against the place
    // along it, and the radius against the height in it.
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0, hn = 0, hx = 0, hy = 0, hxx = 0, hxy = 0;
    for (size_t i = 0; i < count; ++i) {
        const float x = along(i) - middle;
        if (std::abs(x) > 0.35f * length) continue;
        const float turn = std::remainder(angleOf(i) - middleAngle, 2 * PI);
        const float radius = glm::distance(Vec2(ring.vertices[i].y, ring.vertices[i].z), centre);
        n += 1, sx += x, sy += turn, sxx += x * x, sxy += x * turn;
        hn += 1, hx += height(i), hy += radius, hxx += height(i) * height(i), hxy += height(i) * radius;
    }
    if (n < 2 || sxx * n - sx * sx <= 0 || hxx * hn - hx * hx <= 0) return;
    float slope = static_cast<float>((n * sxy - sx * sy) / (n * sxx - sx * sx));
    const float offset = static_cast<float>((sy - slope * sx) / n);
    const float thickening = static_cast<float>((hn * hxy - hx * hy) / (hn * hxx - hx * hx));
    const float radiusAtBottom = static_cast<float>((hy - thickening * hx) / hn);
    // Ends within a tenth of a turn of each other meet.
    if (std::abs(std::abs(slope) * length - 2 * PI) < 0.1f * 2 * PI)
        slope = std::copysign(2 * PI / length, slope);
    // A handle wider at one end than at the other would meet itself in a step across the band: towards the
    // ends it widens to the wider of the two, so that they meet edge to edge.
    std::map<int, float> halfWidths;
    const auto row = [&](size_t i) { return static_cast<int>(std::lround(along(i) * 1e5f)); };
    for (size_t i = 0; i < count; ++i) {
        float& half = halfWidths[row(i)];
        half = std::max(half, std::abs(straight.vertices[i].x));
    }
    const float seamHalfWidth = std::max(halfWidths.begin()->second, halfWidths.rbegin()->second);
    const auto widening = [&](size_t i) {
        const float half = halfWidths[row(i)];
        if (!(half > 0)) return 1.f;
        const float fromEnd = std::min(along(i) - first, last - along(i)) / (MEET_REACH * length);
        const float reach = 1 - glm::smoothstep(0.f, 1.f, fromEnd);
        const float end =
            along(i) - first < last - along(i) ? halfWidths.begin()->second : halfWidths.rbegin()->second;
        return (half + reach * (seamHalfWidth - end)) / half;
    };
    for (size_t i = 0; i < count; ++i) {
        ring.vertices[i].x *= widening(i);
        const float angle = middleAngle + offset + slope * (along(i) - middle);
        const float radius = radiusAtBottom + thickening * height(i);
        Vec3& vertex = ring.vertices[i];
        const float turn = angle - angleOf(i);
        vertex = {vertex.x, centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        // Normals and tangents turn with their place round the ring.
        const Quat spin = glm::angleAxis(turn, Vec3(1, 0, 0));
        if (i < ring.normals.size()) ring.normals[i] = glm::normalize(spin * ring.normals[i]);
        if (i < ring.tangents.size()) {
            ring.tangents[i] = Vec4(spin * Vec3(ring.tangents[i]), ring.tangents[i].w);
        }
    }
}

}  // namespace

BoneWeight LineBendStep::WeightAt(float z, int n) {
    const int k = static_cast<int>((z + SPOON_DEPTH) / -BONE_KEY_DISTANCE);
    // Before the chain's start the first bone alone holds the vertex, as at its very start.
    if (k <= -2) return {.bones = {0, 0, 0, 0}, .weights = {1, 0, 0, 0}};
    const int b0 = k / 2 < n ? k / 2 : n - 1;
    const int b1 = b0 + 1 < n ? b0 + 1 : b0;
    const int b2 = b1 + 1 < n ? b1 + 1 : b0;
    // Measured from the chain's start, as k is, so that the weights run on smoothly from one half to the
    // next.
    const float r = std::fmod(-(z + SPOON_DEPTH), BONE_KEY_DISTANCE);
    const float t = Clamp01(r / BONE_KEY_DISTANCE);
    const bool even = k % 2 == 0;
    const Vec3 w = even ? EVEN_START + t * EVEN_CHANGE : ODD_START + t * ODD_CHANGE;
    return {.bones = {b0, b1, b2, 0}, .weights = {w.x, w.y, w.z, 0}};
}

void LineBendStep::cloneNewMesh(const Mesh& oldMesh, Mesh& newMesh, const Mat4& spoonWorldToLocal) const {
    skinnedMeshRenderer->bones = bones;
    const Mat4 m = skinnedMeshRenderer->node->LocalToWorld() * spoonWorldToLocal;
    const MeshData& from = oldMesh.Data();
    MeshData data;
    data.submeshes = from.submeshes;
    data.uv = from.uv;
    data.uv2 = from.uv2;
    data.colors = from.colors;
    for (const Vec3& p : from.vertices) {
        // Its direction only: the spoon is placed by the fixed offset instead.
        Vec3 v = Direction(m, p);
        v.y += SPOON_RAISE;
        v.z -= SPOON_DEPTH;
        data.vertices.push_back(v);
        data.boneWeights.push_back(WeightAt(v.z, static_cast<int>(bones.size())));
    }
    for (const Vec3& n : from.normals) data.normals.push_back(glm::normalize(Direction(m, n)));
    for (const Vec4& t : from.tangents) data.tangents.push_back(Vec4(Direction(m, Vec3(t)), t.w));
    newMesh.Edit() = std::move(data);
}

std::vector<Mat4> LineBendStep::getBindPoses() const {
    std::vector<Mat4> poses;
    for (const Ref<Node>& bone : bones) {
        poses.push_back(bone->WorldToLocal() * skinnedMeshRenderer->node->LocalToWorld());
    }
    return poses;
}

bool LineBendStep::skinMesh(const Mesh& mesh, const Mat4& spoonWorldToLocal) {
    const Asset<Mesh> skinned = MakeAsset<Mesh>();
    cloneNewMesh(mesh, *skinned, spoonWorldToLocal);
    skinned->Edit().bindPoses = getBindPoses();
    skinned->RecalculateBounds();
    const bool correct = skinned->GetBounds().Size().z * 0.5f <= CORRECT_HALF_LENGTH;
    bendAnimator->SetTrigger(correct ? "Correct" : "Incorrect");
    bentCorrectly = correct;
    skinnedMeshRenderer->mesh = skinned;
    if (spoonRenderer) skinnedMeshRenderer->materials = spoonRenderer->materials;
    return correct;
}

void LineBendStep::onStepBegin() {
    const Ref<MeshSequencePlayer> player = target->GetInChildren<MeshSequencePlayer>(Search::All);
    spoonRenderer = player->node->Get<MeshRenderer>();
    target->SetLocalPosition(Vec3(0));
    skinnedMeshRenderer->node->SetActive(true);
    skinMesh(*spoonRenderer->mesh, player->node->WorldToLocal());
    player->node->SetActive(false);
    bendAnimator->SetEnabled(true);
    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    mainWindow->ShowTips("TAP TO BEND");
}

Routine LineBendStep::moveBend(bool down) {
    const Vec3 rest = bendWorkTable->LocalPosition();
    const auto stroke = [this, rest, down](float v) {
        const Curve& curve = down ? bendDownAnimationCurve : bendUpAnimationCurve;
        bendWorkTable->SetLocalPosition({rest.x, curve.Evaluate(v), rest.z});
    };
    co_await Tween::Value(bendWorkTable, 0, 1, STROKE_SECONDS, stroke);
}

Routine LineBendStep::bendMoveDown() {
    co_await moveBend(true);
    bendParticle->Play();
}

Routine LineBendStep::bendMoveUp() { co_await moveBend(false); }

Routine LineBendStep::touchScreen() {
    float time = 0;
    while (true) {
        time += TIME_STEP;
        bendAnimator->SetFloat(TIME_PARAMETER, time);
        // A press on a window (the settings, say) is the window's, not a blow.
        co_await WaitUntil([] { return UIUtils::PressedOnScene(); });
        mainWindow->HideTips();
        isStroking = true;
        co_await bendMoveDown();
        Haptics::Play(Haptic::HeavyImpact);
        SoundManager::Instance->PlaySFX(std::string(SoundsClip::metal_hit) + std::to_string(touchValue & 5),
                                        false);
        ++touchValue;
        time += TIME_STEP;
        bendAnimator->SetFloat(TIME_PARAMETER, time);
        co_await bendMoveUp();
        isStroking = false;
        if (time >= 1) break;
    }
}

void LineBendStep::onStepEnd() {
    const Asset<Mesh> baked = MakeAsset<Mesh>();
    skinnedMeshRenderer->BakeMesh(*baked);
    if (bentCorrectly) RoundOff(baked->Edit(), skinnedMeshRenderer->mesh->Data());
    // Centred on the ring, so that the workpiece's origin is the ring's centre, as the nut ring's is.
    const Vec3 centre = baked->GetBounds().Center();
    for (Vec3& vertex : baked->Edit().vertices) vertex -= centre;
    baked->RecalculateBounds();
    const Ref<Node> model = Node::Create("newModel");
    model->SetPosition(skinnedMeshRenderer->node->TransformPoint(centre));
    model->SetRotation(skinnedMeshRenderer->node->Rotation());
    model->SetParent(target, Keep::World);
    model->layer = Layer::Cuttable;
    const Ref<MeshRenderer> renderer = model->Add<MeshRenderer>();
    renderer->mesh = baked;
    renderer->materials = skinnedMeshRenderer->materials;
    model->Add<MeshCollider>()->SetMesh(baked);
    skinnedMeshRenderer->node->SetActive(false);
    target->SetActive(true);
    target->GetInChildren<LineObjective>(Search::All)->SetModel(model);
}

Routine LineBendStep::StartStep() {
    target->SetParent(objectiveWrap, Keep::World);
    target->SetLocalPosition(Vec3(0));
    target->SetLocalRotation(Quat());
    co_await WaitSeconds(SETTLE_SECONDS);
    onStepBegin();
    if (ignoreStep) {
        bendAnimator->SetEnabled(true);
        // Whatever the spoon's length asked for.
        bendAnimator->ResetTrigger("Correct");
        bendAnimator->SetTrigger("Incorrect");
        bentCorrectly = false;
        bendAnimator->SetFloat(TIME_PARAMETER, 1);
        co_await NextFrame();
    } else {
        co_await touchScreen();
    }
    onStepEnd();
    co_await NextFrame();
}

}  // namespace bauble
