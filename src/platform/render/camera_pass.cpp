#include "platform/render/camera_pass.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "platform/backend/gpu.h"
#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/render/draw_merger.h"
#include "platform/render/drawable.h"
#include "platform/render/fog.h"
#include "platform/render/graphics.h"
#include "platform/render/lighting.h"
#include "platform/render/picture_key.h"
#include "platform/scene/roster.h"

namespace bauble {
namespace {

// The shadowed region's radius and the distance of its centre, in distances of the subject.
constexpr float SHADOW_REACH = 0.85f;
constexpr float SHADOW_CENTER = 1.15f;
// The region changes size in steps, this many to a doubling, or shadows would crawl as things move.
constexpr float SHADOW_SIZE_STEPS = 3;
// How far along the light casters are looked for, in radii.
constexpr float SHADOW_DEPTH = 2;
// Shaders read the clock as a float, which stays exact enough for this many seconds.
constexpr double SHADER_TIME_PERIOD = 3600;

struct SeenItem {
    const DrawItem* item;
    // Of its middle, in front of the camera.
    float distance;

    auto SortKey() const {
        const int queue = item->material->queue;
        return std::tuple(item->sortOrder, queue, queue < RenderQueue::TRANSPARENT ? distance : -distance);
    }
};

struct Sphere {
    Vec3 center;
    float radius;
};

// False when the mesh's box lies wholly beyond one side of the view.
bool MayBeInView(const DrawItem& item, const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection * item.matrix);
    const Bounds& bounds = item.mesh->GetBounds();
    for (int axis = 0; axis < 3; ++axis) {
        for (Vec4 side : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            const float reach = glm::dot(glm::abs(Vec3(side)), bounds.Size()) / 2;
            if (glm::dot(side, Vec4(bounds.Center(), 1)) + reach < 0) return false;
        }
    }
    return true;
}

DrawList Gather(const Camera& camera) {
    DrawList items;
    Roster<Drawable>::ForEach("drawing", [&](Drawable& drawable) {
        if (drawable.node->IsShown() && drawable.IsSeenBy(camera)) drawable.Submit(camera, items);
    });
    std::erase_if(items, [](const DrawItem& item) { return !item.mesh || !item.material; });
    return items;
}

std::vector<SeenItem> CullAndSort(const DrawList& items, const Mat4& view, const Mat4& viewProjection) {
    std::vector<SeenItem> seen;
    for (const DrawItem& item : items) {
        if (!MayBeInView(item, viewProjection)) continue;
        const float distance = (view * (item.matrix * Vec4(item.mesh->GetBounds().Center(), 1))).z;
        if (std::isfinite(distance)) seen.push_back({&item, distance});
    }
    std::ranges::stable_sort(seen, {}, &SeenItem::SortKey);
    return seen;
}

const Lighting* LightingFor(const Camera& camera) {
    const Lighting* latest = nullptr;
    for (const Lighting* lighting : Roster<Lighting>::Members()) {
        if (camera.cullingMask.Has(lighting->node->layer)) latest = lighting;
    }
    return latest;
}

const Fog* FogFor(const Camera& camera) {
    const Fog* latest = nullptr;
    for (const Fog* fog : Roster<Fog>::Members()) {
        if (camera.cullingMask.Has(fog->node->layer)) latest = fog;
    }
    return latest;
}

// The studio turns with the camera about the vertical, and stays level.
Quat StudioRotation(const Camera& camera) { return LookRotation(glm::cross(camera.node->Right(), UP)); }

// Models in the interface have nothing to throw a shadow on, so its camera finds no region.
std::optional<Sphere> ShadowRegion(const Camera& camera, const Lighting* lighting,
                                   const std::vector<SeenItem>& seen) {
    if (camera.cullingMask == LayerMask{Layer::UI}) return std::nullopt;
    if (lighting && lighting->shadowRadius > 0)
        return Sphere{lighting->node->Position(), lighting->shadowRadius};

    std::vector<float> distances;
    for (const SeenItem& each : seen) {
        if (each.item->castsShadow && each.distance > camera.nearClipPlane)
            distances.push_back(each.distance);
    }
    if (distances.empty()) return std::nullopt;
    // The subject is among the nearer things, but a stray one right before the lens is not it.
    std::ranges::sort(distances);
    const float subject = distances[distances.size() / 4];
    const float reach = camera.orthographic ? camera.orthographicSize * 2 : subject * SHADOW_REACH;
    const float radius = std::exp2(std::round(std::log2(reach) * SHADOW_SIZE_STEPS) / SHADOW_SIZE_STEPS);
    const float ahead = camera.orthographic ? subject : subject * SHADOW_CENTER;
    return Sphere{camera.node->Position() + camera.node->Forward() * ahead, radius};
}

// A camera of the interface that sees only what smooths its own edges and needs no depth draws with one
// sample to a pixel, which costs the software driver a quarter of the blending.
bool IsFlat(const Camera& camera, const std::vector<SeenItem>& seen) {
    if (camera.targetTexture || camera.cullingMask != LayerMask{Layer::UI}) return false;
    return std::ranges::all_of(seen, [](const SeenItem& each) {
        const Material& material = *each.item->material;
        return material.smoothsOwnEdges && !material.depthTest && !material.depthWrite;
    });
}

Material CasterMaterial(bool seeThrough) {
    Material material("shadow_caster");
    material.cull = Cull::None;
    if (seeThrough) material.EnableKeyword("SEE_THROUGH");
    return material;
}

// Draws the shadow map and enters in `values` how to read it.
void DrawShadows(const DrawList& items, Sphere region, Gpu::PassValues& values, DrawMerger& merger) {
    static const Material solid = CasterMaterial(false);
    static const Material seeThrough = CasterMaterial(true);

    const float radius = region.radius;
    values.shadowTexel = 2 * radius / Gpu::SHADOW_MAP_SIZE;
    const Quat toLightSpace = glm::conjugate(LookRotation(-Vec3(values.toLight)));
    // Moving by whole texels keeps the edges of shadows still.
    const Vec3 center = glm::round(toLightSpace * region.center / values.shadowTexel) * values.shadowTexel;
    const Mat4 lightView =
        glm::orthoLH_NO(-radius, radius, -radius, radius, -radius * SHADOW_DEPTH, radius * SHADOW_DEPTH) *
        Compose(-center, toLightSpace, ONE);
    values.worldToShadow = Compose(Vec3(0.5f), Quat(), Vec3(0.5f)) * lightView;

    // Casters that stand where they stood in the last shadow pass go to a layer of their own, which is drawn
    // again only when they or the light change; the others are drawn over a copy of it in every pass. Depth
    // comes out the same in any order, and so in any layer.
    static std::unordered_set<uint64_t> stoodBefore, standNow;
    static std::string drawnSettled;
    // A context started since holds no layer.
    static int layerContext = 0;
    if (std::exchange(layerContext, Gpu::Generation()) != Gpu::Generation()) {
        stoodBefore.clear();
        drawnSettled.clear();
    }
    standNow.clear();
    DrawList settled, moving;
    KeyWriter settledKey;
    settledKey.Add(lightView);
    for (DrawItem caster : items) {
        if (!caster.castsShadow || !MayBeInView(caster, lightView)) continue;
        const bool isGlass = caster.material->cull == Cull::BackThenFront;
        if (!caster.material->depthWrite && !isGlass) continue;
        if (caster.shadowMesh) caster.mesh = caster.shadowMesh;
        caster.material = isGlass ? &seeThrough : &solid;
        caster.texture = nullptr;
        caster.scissor.reset();
        KeyWriter place;
        place.AddPlace(caster);
        const uint64_t digest = std::hash<std::string_view>()(place.Bytes());
        standNow.insert(digest);
        if (stoodBefore.contains(digest)) {
            settledKey.AddPlace(caster);
            settledKey.Add(caster.material);
            settled.push_back(caster);
        } else {
            moving.push_back(caster);
        }
    }
    std::swap(stoodBefore, standNow);

    if (!settled.empty() && settledKey.Bytes() != drawnSettled) {
        Gpu::BeginSettledShadowPass({.viewProjection = lightView});
        for (const DrawItem& caster : merger.MergeAll(settled)) Gpu::Draw(caster);
        drawnSettled = settledKey.Take();
    }
    Gpu::BeginShadowPass({.viewProjection = lightView}, !settled.empty());
    for (const DrawItem& caster : merger.MergeAll(moving)) Gpu::Draw(caster);
}

}  // namespace

void DrawCameraPass(const Camera& camera, bool mayShowLastPicture) {
    if (!Gpu::IsStarted()) return;
    const Lighting* lighting = LightingFor(camera);
    const Quat studio = StudioRotation(camera);
    const Mat4 view = camera.ViewMatrix();
    Gpu::PassValues values{
        .viewProjection = camera.ProjectionMatrix() * view,
        .worldToStudio = glm::mat4_cast(glm::conjugate(studio)),
        .eye = camera.orthographic ? Vec4(-camera.node->Forward(), 0) : Vec4(camera.node->Position(), 1),
        .toLight = Vec4(studio * Normalized(lighting ? lighting->toLight : Lighting::DEFAULT_TO_LIGHT), 0),
        .exposure = 1 + Graphics::Brightness() / 100,
        .time = static_cast<float>(std::fmod(Time::Now(), SHADER_TIME_PERIOD))};
    if (const Fog* fog = FogFor(camera)) {
        values.fogColor = Vec4(fog->color.r, fog->color.g, fog->color.b, 1);
        values.fogRange = Vec4(fog->startDistance, fog->endDistance, 0, 0);
    }

    // What it merged lasts until the camera has drawn, and the next camera may use it again.
    static DrawMerger merger;
    merger.Reset();
    const DrawList items = Gather(camera);
    Texture* target = camera.targetTexture.Get();
    std::optional<Color> clearColor;
    if (camera.clearMode == ClearMode::SolidColor) {
        clearColor = target ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1);
    } else if (target) {
        clearColor = CLEAR;
    }

    // The last picture that a camera wiping the screen drew, and whether the GPU keeps it. It is kept once
    // drawn twice alike, so that a picture that changes in every frame costs no copy.
    static std::string lastKey;
    static bool lastIsKept = false;
    // A context started since keeps no picture.
    static int pictureContext = 0;
    if (std::exchange(pictureContext, Gpu::Generation()) != Gpu::Generation()) {
        lastKey.clear();
        lastIsKept = false;
    }
    bool keepsPicture = false;
    if (mayShowLastPicture && !target && camera.clearMode == ClearMode::SolidColor) {
        std::string key = PictureKey({values, clearColor, lighting, items});
        if (key == lastKey) {
            if (lastIsKept && Gpu::RestoreKeptScreen()) return;
            keepsPicture = true;
        } else {
            lastKey = std::move(key);
            lastIsKept = false;
        }
    }

    const std::vector<SeenItem> seen = CullAndSort(items, view, values.viewProjection);
    if (const std::optional<Sphere> region = ShadowRegion(camera, lighting, seen)) {
        values.shadowStrength = lighting ? lighting->shadowStrength : 1;
        if (values.shadowStrength > 0) DrawShadows(items, *region, values, merger);
    }
    if (IsFlat(camera, seen)) {
        Gpu::BeginFlatScreenPass(values, clearColor);
    } else {
        Gpu::BeginScenePass(target, values, clearColor, target || camera.clearMode != ClearMode::Nothing);
    }
    std::vector<const DrawItem*> inOrder;
    inOrder.reserve(seen.size());
    for (const SeenItem& each : seen) inOrder.push_back(each.item);
    for (const DrawItem& item : merger.MergeRuns(inOrder)) Gpu::Draw(item);
    if (target) Gpu::ResolveInto(*target);
    if (keepsPicture) {
        Gpu::KeepScreen();
        lastIsKept = true;
    }
}

}  // namespace bauble
