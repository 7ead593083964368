/*
 * Lets the player spray colours onto the workpiece and leaves the paint in its material. SetTarget
 * must come first: it adds a second material, three paintable textures that the can's spheres
 * paint, a change counter and the gold particles. StartStep then opens the colour menu, lets the
 * can and the turning run until Done, and keeps the result. Meanwhile Update steers the workpiece
 * from the can's place, and each change counted on the params texture refreshes the mask that the
 * gold particles use. The isStart flag bounds the time in which Update may touch the window and
 * the rotation.
 */
#include "steps/spray/spray_color_step.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/paint/material_cloner.h"
#include "platform/physics/collider.h"
#include "platform/render/graphics.h"
#include "platform/sdk/sdk.h"
#include "progression/flow/game_manager.h"
#include "shell/utilities/utils.h"
#include "shell/windows/ui_manager.h"
#include "shell/windows/ui_utils.h"

namespace bauble {
namespace {

constexpr float MOVE_SECONDS = 0.7f;
constexpr int INTERSTITIAL_EVERY = 3;
const Vec3 WORLD_LEFT{-1, 0, 0};

Ref<PaintableTexture> AddPaintableTexture(Ref<Node> node, const char* property, int group) {
    const Ref<PaintableTexture> texture = node->Add<PaintableTexture>();
    // Slot 1 is the overlay material that SetTarget puts on the renderer, so the base material in
    // slot 0 isn't painted.
    texture->slot = 1;
    texture->property = property;
    texture->group = group;
    texture->startColor = CLEAR;
    return texture;
}

// Wipes a texture back to its start by taking it down and putting it up again.
void Restart(Ref<Component> component) {
    component->SetEnabled(false);
    component->SetEnabled(true);
}

}  // namespace

void SprayColorStep::Start() {
    AbstractStep::Start();
    // The can stays hidden until StartStep shows it.
    spray->node->SetActive(false);
}

void SprayColorStep::SetTarget(Ref<Node> value) {
    target = value;
    const Ref<MeshRenderer> renderer = value->GetInChildren<MeshRenderer>(Search::All);
    // A renderer with a single material gains a second; one with more keeps those beyond the
    // second.
    if (renderer->materials.size() < 2) renderer->materials.resize(2, sprayMaterial);
    renderer->materials[1] = sprayMaterial;
    if (const Ref<MeshCollider> collider = renderer->node->Get<MeshCollider>()) {
        collider->isTrigger = false;
        // A convex hull would close hollows such as the hole of a ring, and hits would land on the
        // hull instead of the surface.
        collider->convex = false;
    }

    const Ref<Node> painted = renderer->node;
    Ref<Paintable> paintable = painted->GetInChildren<Paintable>(Search::All);
    if (!paintable) paintable = painted->Add<Paintable>();
    painted->Add<MaterialCloner>()->index = 1;
    colorPaintableTexture = AddPaintableTexture(painted, "_MainTex", COLOR_GROUP);
    emissionColorPaintableTexture = AddPaintableTexture(painted, "_EmissionMap", EMISSION_GROUP);
    materialParamsPaintableTexture1 = AddPaintableTexture(painted, "_Params", PARAMS_GROUP);
    // Each sphere is tied to its own texture, so one pass of the can lays down colour, emission
    // and parameters separately.
    spray->colorPaintSphere->target = colorPaintableTexture;
    spray->emissionPaintSphere->target = emissionColorPaintableTexture;
    spray->paintParam2Sphere->target = materialParamsPaintableTexture1;

    changeCounter = painted->Add<ChangeCounter>();
    changeCounter->texture = materialParamsPaintableTexture1;
    // Without downsampling the read-back keeps the size of the params texture, and the mask is
    // made in that size below, which allows the plain copy in updateGoldParticleMask.
    changeCounter->downsampleSteps = 0;
    changeCounter->onUpdated.Add(this, &SprayColorStep::updateGoldParticleMask);
    // The paintable may have been on the node before the textures were added, so it is restarted
    // once they are all there.
    Restart(paintable);

    glodParticleMaskTexture =
        MakeAsset<Texture>(materialParamsPaintableTexture1->width, materialParamsPaintableTexture1->height);
    // Black means zero in the blue channel that the emitter reads: nothing is marked as gold
    // before any paint is laid.
    glodParticleMaskTexture->Fill(BLACK);

    sprayRotate = value->Add<SprayRotate>();
    sprayRotate->highRotationSpeed = HIGH_ROTATION_SPEED;
    sprayRotate->lowRotationSpeed = LOW_ROTATION_SPEED;
    sprayRotate->SetEnabled(false);
    sprayRotate->yawCurve = targetYawCurve;

    const Asset<Material> overlay = renderer->OwnMaterial(1);
    overlay->SetMainColor(WHITE);
    const Asset<Material> base = renderer->materials[0];
    // The overlay takes over the base's detail relief and its tiling, so the painted surface keeps
    // the same fine structure.
    if (base->HasProperty("_DetailNormalMap")) {
        overlay->SetTexture("_DetailNormalMap", base->GetTexture("_DetailNormalMap"));
    }
    overlay->SetVector("_DetailAlbedoMap_ST", base->GetVector("_DetailAlbedoMap_ST"));
    overlay->EnableKeyword("_NORMALMAP");
    overlay->EnableKeyword("_DETAIL");

    frame(renderer->mesh->GetBounds());

    goldParticle->node->SetParent(painted, Keep::Local);
    Utils::ResetTransform(goldParticle->node);
    goldParticle->shape.enabled = true;
    goldParticle->shape.kind = EmitterShape::Kind::Mesh;
    goldParticle->shape.mesh = renderer->mesh;
    // Blue carries the z of a paint's paintParam1, which the can packs into the colour of its
    // third sphere.
    goldParticle->shape.clipChannel = EmitterShape::Channel::Blue;
    goldParticle->shape.texture = glodParticleMaskTexture;

    OnTargetChanged(value, MOVE_SECONDS);
}

void SprayColorStep::frame(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    const float side = std::max({size.x, size.y, size.z});
    // The step's own camera is where the main camera is going: framing by it gives the paint choice, which
    // comes first, the same view.
    Ref<Node> eye;
    float fieldOfView = 0;
    if (virtualCamera) {
        eye = virtualCamera->node;
        fieldOfView = virtualCamera->fieldOfView;
    } else {
        const Ref<Camera> main = Camera::Main();
        eye = main->node;
        fieldOfView = main->fieldOfView;
    }
    // At distance d a camera sees a height of 2 * d * tan(fov / 2), so this makes the view
    // referecenceHeight times as high as the longest side. With a side of 1, a factor of 2 and 60
    // degrees, the distance is 1 / 0.577, about 1.73.
    const float distance = side * referecenceHeight * 0.5f / std::tan(glm::radians(fieldOfView) / 2);
    const Vec3 from = eye->Position();
    const Vec3 along = objectiveWrap->Position() - from;
    // The wrap slides along its line from the eye, so it keeps its place in the picture and only
    // its size changes. A wrap exactly at the eye has no direction to normalize and is left alone.
    if (glm::length(along) > 0) objectiveWrap->SetPosition(from + glm::normalize(along) * distance);
}

Routine SprayColorStep::StartStep() {
    // The component is off while its node is shown, so the can is visible but doesn't follow the
    // finger until the menu is up.
    spray->SetEnabled(false);
    co_await WaitSeconds(1);
    spray->node->SetActive(true);
    co_await showColorMenu();

    isStart = true;
    std::vector<Ref<Node>> controls{sprayWindow->sprayMenu->node, sprayWindow->doneButton->node};
    if (const OptionalRef<Node>& title = sprayWindow->sprayMenu->titleContainer) controls.emplace_back(title);
    if (const Ref<Node> clear = sprayWindow->node->Find("Clear")) controls.push_back(clear);
    // The controls are handed over before the can is enabled, so its first Update already keeps
    // clear of them.
    spray->KeepClearOf(std::move(controls));
    spray->SetEnabled(true);
    sprayRotate->SetEnabled(true);
    sprayWindow->ShowDoneButton(true);
    Flag done;
    sprayWindow->SetDoneButtonClickAction(done.Setter());
    co_await WaitUntil([] { return Input::PointerPressed(); });
    mainWindow->ShowSlideGesture(false, "");
    co_await done;

    // Cleared first, since Update uses sprayRotate, which is destroyed just below.
    isStart = false;
    spray->node->SetActive(false);
    sprayRotate->DestroyComponent();
    sprayWindow->Destroy();
    // The listener goes before keepPaint switches the textures off, so the mask is no longer
    // updated from here on.
    changeCounter->onUpdated.Remove(this);
    keepPaint();
}

void SprayColorStep::keepPaint() {
    const Ref<MeshRenderer> renderer = colorPaintableTexture->Renderer();
    for (const Ref<PaintableTexture> texture :
         {colorPaintableTexture, emissionColorPaintableTexture, materialParamsPaintableTexture1}) {
        // The painted texture is fetched while its component is still enabled; disabling puts the
        // material's own texture back, which would undo an earlier assignment.
        const Asset<Texture> painted = texture->Current();
        // Giving back the material's own texture first, then keeping the paint in its place.
        texture->SetEnabled(false);
        if (painted) renderer->materials.at(texture->slot)->SetTexture(texture->property, painted);
    }
}

Routine SprayColorStep::showColorMenu() {
    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    sprayWindow = mainWindow->LoadWindow<SprayWindow>("UI_SprayWindow");
    sprayWindow->SetMenuConfig(sprayMenuConfig);
    sprayWindow->ShowSprayMenu(true, "CHOOSE A COLOR");
    sprayWindow->SetSprayMenuSelectedAction([this](int id, const std::string&) { onMenuSelected(id); });
    // The action is set before the first item is selected, so that this selection reaches
    // onMenuSelected and fills the can.
    sprayWindow->SetCurrentSprayMenuItem(0);
    sprayWindow->SetClearButtonAction([this] { clearPaint(); });
    co_await NextFrame();
}

void SprayColorStep::onMenuSelected(int id) {
    // Read before OnColorButtonClicked raises the count. The first selection is the menu's own, so
    // it doesn't take the new mark off an item.
    const bool isAutomatic = colorButtonClickCount == 0;
    OnColorButtonClicked(id);
    if (!isAutomatic) GameManager::Instance()->GameState().SetGameItemNotNew(GameItemType::Spray, id);
}

void SprayColorStep::OnColorButtonClicked(int id) {
    // The count includes the menu's own first selection. Counts 0, 1 and 2 switch at once and 3
    // shows an interstitial, so it comes with the player's third choice, then the sixth.
    if (colorButtonClickCount >= 1 && colorButtonClickCount % INTERSTITIAL_EVERY == 0) {
        const Ref<SprayColorStep> self = this;
        // The colour changes only when the interstitial calls back, while the count goes up at
        // once. The step may be gone by then, hence the check on self.
        Sdk::Get().ShowInterstitial("ColorChange", [self, id] {
            if (self) self->SwitchSprayColor(id);
        });
    } else {
        SwitchSprayColor(id);
    }
    ++colorButtonClickCount;
}

void SprayColorStep::SwitchSprayColor(int id) {
    SprayItem* item = sprayConfig->GetItemById(id);
    spray->SetSprayData(item);
    spray->updateSpray(item);
}

void SprayColorStep::clearPaint() {
    for (const Ref<PaintableTexture> texture :
         {colorPaintableTexture, emissionColorPaintableTexture, materialParamsPaintableTexture1}) {
        // All three are wiped together; otherwise emission or parameters would remain where the
        // colour is gone.
        Restart(texture);
    }
}

void SprayColorStep::updateGoldParticleMask() {
    const Asset<Texture> readBack = changeCounter->ReadBack();
    // With no read-back to use, the mask keeps its last content.
    if (!readBack) return;
    if (!goldParticle->node->IsActiveSelf()) goldParticle->node->SetActive(true);
    // The read-back copy is square, as the params texture is.
    const int side = readBack->Height();
    Texture& mask = *glodParticleMaskTexture;
    if (mask.Width() == side && mask.Height() == side && mask.Format() == readBack->Format()) {
        // Byte for byte, as decoding each texel to a colour and back would give them.
        std::ranges::copy(readBack->Bytes(), mask.EditBytes().begin());
    } else if (mask.Width() == side && mask.Height() == side) {
        // The size matches but the format differs, so the texels are converted through colours.
        mask.SetPixels(readBack->GetPixels());
    } else {
        // A mask of another size is filled by a scaling blit.
        Graphics::Blit(*readBack, mask);
        mask.SetPixels(mask.GetPixels());
    }
    goldParticle->shape.texture = glodParticleMaskTexture;
}

void SprayColorStep::Update() {
    if (!isStart) return;
    if (UIUtils::PressedOnScene()) {
        canMoveSpray = true;
        mainWindow->ShowSlideGesture(false, "");
    }
    if (Input::PointerReleased()) {
        canMoveSpray = false;
        sprayRotate->SetLowSpeed(false);
    } else if (Input::PointerHeld() && canMoveSpray) {
        Vec3 toCan = spray->node->Position() - target->Position();
        // Height is dropped, so only the can's direction around the workpiece counts. Straight
        // above or below, no direction is left and world left stands in, which gives v = 0.
        toCan.y = 0;
        const Vec3 n = glm::length(toCan) > 0 ? glm::normalize(toCan) : WORLD_LEFT;
        // The value grows with the angle from world left: 0 at the left, 1 a quarter turn away, 2
        // at the right. The cross product gives the side, so a can towards +z yields -1 and one
        // towards -z yields 1; yaw stays within twice YAW_RANGE either way.
        float v = 1 - glm::dot(n, WORLD_LEFT);
        if (glm::cross(n, WORLD_LEFT).y < 0) v = -v;
        sprayRotate->yaw = YAW_RANGE * v;
        Haptics::Play(Haptic::LightImpact);
        Log::Info("spray {} changed {}", v, changeCounter->Count());
        sprayRotate->SetLowSpeed(true);
    } else {
        // Without a hold that began on the scene, the low speed is switched off.
        sprayRotate->SetLowSpeed(false);
    }
}

}  // namespace bauble
