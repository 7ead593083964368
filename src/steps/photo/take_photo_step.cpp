#include "steps/photo/take_photo_step.h"

#include "platform/base/log.h"
#include "platform/device/memory.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tweens/tween.h"
#include "progression/customers/customers_manager.h"
#include "progression/flow/level_manager.h"
#include "progression/hud/main_window.h"
#include "shell/utilities/texture_asset_utils.h"
#include "shell/utilities/utils.h"
#include "shell/windows/ui_manager.h"
#include "steps/photo/take_photo_window.h"

namespace bauble {
namespace {

enum FieldOfView { RingView, PackedRingView, NecklaceView, PackedNecklaceView };

// The box round every shown mesh of the jewel, in the world; none when nothing shows.
std::optional<Bounds> ShownBounds(Ref<Node> jewel) {
    std::optional<Bounds> all;
    for (Ref<MeshRenderer> renderer : jewel->GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->mesh) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!all) {
            all = bounds;
        } else {
            all->Encapsulate(bounds.min);
            all->Encapsulate(bounds.max);
        }
    }
    return all;
}

}  // namespace

Routine TakePhotoStep::StartStep() {
    // The photo is the day's fullest moment: what the show let go goes back to the system first.
    Memory::GiveBackFreePages();
    const Ref<Node> jewel = target;
    jewel->SetParent(targetParent, Keep::World);
    const Ref<MainWindow> hud = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    hud->HideTopUI();
    window = hud->LoadWindow<TakePhotoWindow>(WINDOW_KEY);
    window->node->SetActive(false);
    co_await NextFrame();

    InitCamParams();
    cam->node->SetPosition(Camera::Main()->node->Position());
    cam->node->LookAt(camFocus);
    cam->SetEnabled(true);
    cam->node->SetActive(true);
    cam->backgroundColor = BACKGROUND;
    cam->cullingMask = cam->cullingMask.Without(Layer::UI);

    co_await capture();
    savePhoto();
    cam->SetEnabled(false);
    cam->node->SetActive(false);

    hasTakePhoto = false;
    const Ref<TakePhotoWindow> result = window;
    result->Init(gameScore, screenShot);
    result->Show();
    result->SetCallback([self = Ref<TakePhotoStep>(this)](int flag) {
        if (self) self->handOver(flag);
    });
    co_await WaitUntil([this] { return hasTakePhoto; });

    co_await WaitSeconds(CLOSE_DELAY);
    if (window) window->Destroy();
    Tween::CancelAll(jewel);
}

void TakePhotoStep::InitCamParams() {
    const Ref<Node> jewel = target;
    camFocus = jewel->Position();
    int view = RingView;
    if (jewelType == FinalObjectiveType::Necklace) {
        if (const Ref<Node> point = jewel->Find("NecklacePackingPoint")) {
            camFocus = point->Position() + UP * NECKLACE_FOCUS_RISE;
        }
        view = hasPacking ? PackedNecklaceView : NecklaceView;
    } else if (jewelType == FinalObjectiveType::Ring) {
        view = hasPacking ? PackedRingView : RingView;
        // A holder and its gem stand on top of the band: the photo frames all that the ring carries.
        if (!hasPacking) {
            if (const std::optional<Bounds> bounds = ShownBounds(jewel)) camFocus = bounds->Center();
        }
    }
    cam->fieldOfView = FieldOfViews.at(view);
}

Routine TakePhotoStep::capture() {
    const Ref<Node> jewel = target;
    Utils::SetLayerRecursively(jewel, Layer::TakePhoto);
    const Asset<Texture> renderTarget = MakeAsset<Texture>(PHOTO_SIZE, PHOTO_SIZE);
    // A camera clears its texture before it draws: the ground stays clear wherever the jewel is not.
    cam->targetTexture = renderTarget;
    cam->Render();
    co_await NextFrame();
    // Read back straight into the photo, byte for byte, with no copy in colours on the way: the day's
    // end holds the most memory of all its moments.
    screenShot = renderTarget->Clone();
    cam->targetTexture = nullptr;
}

void TakePhotoStep::savePhoto() {
    // Without its photo the album misses a page, but the level goes on.
    try {
        TextureAssetUtils::SavePhoto(*screenShot, std::to_string(LevelManager::Instance()->currentLevel));
    } catch (const std::exception& error) {
        Log::Error("The photo was not saved: {}", error.what());
    }
}

void TakePhotoStep::handOver(int flag) {
    if (flag == TakePhotoWindow::NEXT && LevelManager::Instance()->NeedShowJewel()) {
        // The customer shows the jewel, so the level finishes with or without her copy.
        try {
            const Ref<Node> copy = Instantiate(Ref<Node>(target));
            CustomersManager::Instance()->AddJewelForCustomer(copy, jewelType);
        } catch (const std::exception& error) {
            Log::Error("{}{}", HAND_OVER_FAILED, error.what());
        }
    }
    hasTakePhoto = true;
}

}  // namespace bauble
