/*
 * Turns finger input into a moving, spraying can. A press on the scene starts the mist, the sound
 * and the paint hits and records the can's offset from the finger; while the finger is held the
 * can is placed at finger plus offset, and a release stops it all. Each move goes through placeAt,
 * which finds the surface point and then the can's angle. Last in every Update, keepClear measures
 * the can's box on the screen and lifts it off the controls.
 */
#include "steps/spray/spray.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/tweens/tween.h"
#include "platform/ui/ui_rect.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/ui_utils.h"

namespace bauble {
namespace {

// A finger further from the can than the square root of a sixth of the screen's squared diagonal is drawn
// in to the diagonal over 2.5.
constexpr float OFFSET_LIMIT_SHARE = 1.f / 6;
// On a 1080 by 1920 screen the diagonal is about 2203 pixels, so the limit is about 899 and the
// cut about 881. The cut lies just inside the limit, so a shortened offset isn't cut again.
constexpr float OFFSET_CUT = 2.5f;
constexpr float POP_SECONDS = 0.1f;
// The gap kept between the can and a control under it, in pixels, and how many times the lift is tried as
// the can's lean changes with its place.
constexpr float CLEARANCE = 4;
constexpr int LIFTS = 3;

}  // namespace

Ref<Camera> Spray::camera() const { return mainCamera ? Ref<Camera>(mainCamera) : Camera::Main(); }

void Spray::Start() { hitBetween->SetEnabled(false); }

void Spray::OnEnable() { hitBetween->SetEnabled(true); }

void Spray::OnDisable() {
    hitBetween->SetEnabled(false);
    // No Update will see the release once the can is disabled, so the looping sound and the mist
    // are ended here.
    if (isSpraying) endSpray();
}

void Spray::updateSpray(SprayItem* item) {
    sprayData = item;
    const Asset<Material> paint = item->GetSprayMaterial();
    paint->SetFloat("_ToggleSwitch", item->paintParam1.z == 0 ? 1.f : 0.f);
    sprayMeshRenderer->materials.at(1) = paint;
    sprayParticle->startColor = item->particleColor;
    colorPaintSphere->color = item->mainColor;
    emissionPaintSphere->color = item->emissionColor;
    const Vec4 params = item->paintParam1;
    // The four paint parameters travel as a colour, so z lands in the blue channel of the texture
    // that this sphere paints.
    paintParam2Sphere->color = Color{params.x, params.y, params.z, params.w};
    sprayMeshRenderer->node->SetLocalScale(Vec3(0));
    Tween::Scale(sprayMeshRenderer->node, Vec3(1), POP_SECONDS);
}

void Spray::Update() {
    const Vec2 finger = Input::PointerPosition();
    // A press that began elsewhere leaves canMoveSpray false, so dragging it onto the scene
    // doesn't move the can.
    if (UIUtils::PressedOnScene()) {
        canMoveSpray = true;
        if (isSpraying) updateSprayPosition(Vec3(finger, 0));
        beginSpray(Vec3(finger, 0));
    }
    if (Input::PointerReleased()) {
        canMoveSpray = false;
        endSpray();
        hitBetween->SetEnabled(false);
    }
    if (Input::PointerHeld() && canMoveSpray && isSpraying) updateSprayPosition(Vec3(finger, 0));
    // It comes after the moves, so the can is lifted from this frame's place, and it runs without
    // a finger down as well.
    keepClear();
}

Rect Spray::OnScreen() const {
    const Ref<Camera> view = camera();
    const std::vector<Ref<MeshRenderer>> renderers = node->GetAllInChildren<MeshRenderer>();
    // The vertices are projected again only once the view, the screen or a part of the can has moved.
    std::vector<Mat4> places{view->ProjectionMatrix() * view->ViewMatrix(),
                             Mat4(Vec4(view->PixelSize(), 0, 0), Vec4(0), Vec4(0), Vec4(0))};
    for (Ref<MeshRenderer> renderer : renderers) places.push_back(renderer->node->LocalToWorld());
    if (places == screenBoxPlaces) return screenBox;
    // The box starts inside out so that the first vertex sets both corners. With no mesh it stays
    // so, and keepClear then finds no overlap.
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Ref<MeshRenderer> renderer : renderers) {
        if (!renderer->mesh) continue;
        const Mat4 toWorld = renderer->node->LocalToWorld();
        for (Vec3 vertex : renderer->mesh->Data().vertices) {
            const Vec2 point(view->WorldToScreenPoint(Vec3(toWorld * Vec4(vertex, 1))));
            box.min = glm::min(box.min, point);
            box.max = glm::max(box.max, point);
        }
    }
    screenBoxPlaces = std::move(places);
    screenBox = box;
    return box;
}

void Spray::placeAt(Vec2 screen) {
    const Ref<Camera> view = camera();
    if (const auto hit = Physics::Raycast(view->ScreenPointToRay(screen), Physics::RAY_REACH, {Layer::Spray}))
        node->SetPosition(hit->point);
    // The direction depends on the new position, so it is worked out after the move. When the ray
    // misses, the can stays in place and is only turned.
    node->SetRotation(LookRotation(node->Position() - view->node->Position()));
    node->Rotate({lookUpOffset, 0, 0});
}

void Spray::keepClear() {
    if (keptClearOf.empty()) return;
    for (int i = 0; i < LIFTS; ++i) {
        const Rect can = OnScreen();
        float lift = 0;
        for (const Ref<Node>& control : keptClearOf) {
            if (!control || !control->IsShown()) continue;
            const Rect under = UiRect::Of(control)->ScreenRect();
            const bool across = can.min.x < under.max.x && can.max.x > under.min.x;
            // Only the can's bottom is compared, so a can wholly below a control's top edge is
            // lifted too. A bottom at 300 under a top edge at 320 needs 320 + 4 - 300 = 24 pixels;
            // the largest need wins.
            if (across && can.min.y < under.max.y + CLEARANCE)
                lift = std::max(lift, under.max.y + CLEARANCE - can.min.y);
        }
        if (lift <= 0) return;
        placeAt(Vec2(camera()->WorldToScreenPoint(node->Position())) + Vec2(0, lift));
    }
}

void Spray::beginSpray(Vec3 mousePosition) {
    sprayParticle->Play();
    hitBetween->SetEnabled(true);
    isSpraying = true;
    const Vec3 canOnScreen = camera()->WorldToScreenPoint(node->Position());
    // Measuring from where the can stands keeps it from jumping to the finger. A can at (500, 900)
    // and a finger at (540, 700) give (-40, 200).
    mouseOffset = Vec3(Vec2(canOnScreen) - Vec2(mousePosition), 0);
    SoundManager::Instance->PlaySFX(SPRAY_SOUND, true);
}

void Spray::endSpray() {
    isSpraying = false;
    sprayParticle->Stop();
    SoundManager::Instance->StopSFX(SPRAY_SOUND);
}

void Spray::updateSprayPosition(Vec3 mousePosition) {
    // The can is placed with the offset as it stands; a shortened one takes effect at the next
    // move.
    placeAt(Vec2(mousePosition + mouseOffset));

    const Vec3 screen(Screen::Size(), 0);
    const float screenSquared = glm::dot(screen, screen);
    if (glm::dot(mouseOffset, mouseOffset) > screenSquared * OFFSET_LIMIT_SHARE) {
        mouseOffset = glm::normalize(mouseOffset) * (std::sqrt(screenSquared) / OFFSET_CUT);
    }
}

}  // namespace bauble
