#include "platform/ui/canvas.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <utility>

#include "platform/backend/gpu.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/roster.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_batcher.h"

namespace bauble {
namespace {

// Above whatever else a canvas's camera sees.
constexpr int FIRST_SORT_ORDER = 1000;
// Pictures that the GPU draws for the interface, each a camera's pass: so many a frame keep a window's
// opening short, and fill a menu within a few frames.
constexpr int PICTURES_DRAWN_A_FRAME = 2;
bool drawsEveryWaitingPicture = false;
// How far an overlay's elements may leave its plane, in pixels.
constexpr float OVERLAY_DEPTH = 1e4f;

// The drawables that were given a place among the elements in the last drawn frame.
std::vector<Ref<Drawable>> placedModels;

void PlaceModel(Drawable& model, const UiInheritance& inherited, int sortOrder) {
    placedModels.push_back(&model);
    model.sortOrder = sortOrder;
    for (const Mask* mask : inherited.masks) {
        const Rect own = mask->GetRect()->ScreenRect(), outer = model.scissor.value_or(own);
        model.scissor = Rect{glm::max(own.min, outer.min), glm::min(own.max, outer.max)};
    }
}

void ReleaseModels() {
    for (Ref<Drawable> model : std::exchange(placedModels, {})) {
        if (!model) continue;
        model->sortOrder = 0;
        model->scissor.reset();
    }
}

void AddGuarded(UiBatcher& batcher, const CanvasSheet::Element& element, int sortOrder) {
    Faults::Guard("drawing a graphic", [&] { batcher.Add(*element.graphic, element.inherited, sortOrder); });
}

}  // namespace

Canvas::Canvas() : batcher(std::make_unique<UiBatcher>()) {}

Canvas::~Canvas() = default;

Ref<Canvas> Canvas::RootOf(Ref<Node> node) {
    Ref<Canvas> outermost;
    for (; node; node = node->Parent()) {
        if (Ref<Canvas> canvas = node->Get<Canvas>()) outermost = canvas;
    }
    return outermost;
}

float Canvas::ScaleFactor() const {
    Ref<Canvas> root = RootOf(node);
    Ref<CanvasScaler> scaler = root->node->Get<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(root->pixelSize()) : 1;
}

Ref<Camera> Canvas::ViewCamera() const {
    if (mode == Mode::Overlay) return nullptr;
    if (mode == Mode::World && !worldCamera) return Camera::Main();
    return worldCamera;
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    Ref<Camera> camera = ViewCamera();
    return camera ? camera->WorldToScreenPoint(point) : point;
}

Ray Canvas::ScreenRay(Vec2 screenPoint) const {
    Ref<Camera> camera = ViewCamera();
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}};
}

void Canvas::RefreshAll() {
    Roster<Canvas>::ForEach("fitting a canvas", [](Canvas& canvas) { canvas.Fit(); });
    LayingOut().Raise();
}

Event<>& Canvas::LayingOut() {
    static Event<> event;
    return event;
}

void Canvas::Fit() {
    if (mode == Mode::World || RootOf(node) != this) return;
    if (!undriven) {
        const Ref<UiRect> rect = GetRect();
        undriven = {rect->SizeDelta(), rect->AnchoredPosition(), node->LocalRotation(), node->LocalScale()};
    }
    const Vec2 pixels = pixelSize();
    const Vec2 size = pixels / ScaleFactor();
    if (GetRect()->Size() != size) GetRect()->SetSize(size);

    Vec3 position(pixels * GetRect()->Pivot(), 0);
    Quat rotation;
    float worldHeight = pixels.y;
    if (Ref<Camera> camera = ViewCamera()) {
        position = camera->ViewportToWorldPoint({GetRect()->Pivot(), planeDistance});
        rotation = camera->node->Rotation();
        worldHeight = glm::distance(camera->ViewportToWorldPoint({0, 0, planeDistance}),
                                    camera->ViewportToWorldPoint({0, 1, planeDistance}));
    }
    const Vec3 scale = worldHeight / size.y / (node->Parent() ? node->Parent()->WorldScale() : ONE);
    // Moving the node would make the whole tree work out its poses again.
    if (node->Position() != position) node->SetPosition(position);
    if (node->Rotation() != rotation) node->SetRotation(rotation);
    if (node->LocalScale() != scale) node->SetLocalScale(scale);
}

void Canvas::PrepareDrawing() {
    if (!Gpu::IsStarted()) return;
    const std::vector<CanvasSheet> sheets = AllCanvasSheets();
    // A window that has just opened shows many pictures that are yet to be decoded, or drawn.
    std::vector<const Texture*> pictures;
    for (const CanvasSheet& sheet : sheets) {
        for (const CanvasSheet::Element& element : sheet.elements) {
            const auto* image = dynamic_cast<const Image*>(element.graphic);
            if (image && image->sprite && image->sprite->texture && !image->sprite->texture->IsMade())
                pictures.push_back(image->sprite->texture.Get());
        }
    }
    // Before the interface is gathered, since each is a camera's pass of its own. A frame that loaded a
    // scene is long enough already, and leaves them to the next.
    ptrdiff_t drawnNow = Scenes::LoadedThisFrame() ? 0 : PICTURES_DRAWN_A_FRAME;
    if (std::exchange(drawsEveryWaitingPicture, false)) drawnNow = std::ssize(pictures);
    Texture::DrawSome(pictures, drawnNow);
    Texture::MakeTogether(pictures);

    ReleaseModels();
    for (Canvas* canvas : Roster<Canvas>::Members()) canvas->batcher->Begin(*canvas);

    int order = FIRST_SORT_ORDER;
    for (const CanvasSheet& sheet : sheets) {
        if (sheet.root->mode == Mode::World) continue;
        // Models that follow one another share an order, so that they are sorted among themselves as usual.
        bool afterModel = false;
        ++order;
        for (const CanvasSheet::Element& element : sheet.elements) {
            if (std::exchange(afterModel, element.model != nullptr) != (element.model != nullptr)) ++order;
            if (element.graphic) {
                AddGuarded(*sheet.root->batcher, element, order);
            } else if (sheet.root->ViewCamera()) {
                PlaceModel(*element.model, element.inherited, order);
            }
        }
    }
    for (Canvas* canvas : Roster<Canvas>::Members()) {
        if (canvas->mode != Mode::World && canvas->batcher->CoversCanvas()) canvas->coverScreen();
    }
}

void Canvas::DrawEveryWaitingPictureNext() { drawsEveryWaitingPicture = true; }

void Canvas::DrawOverlays() {
    if (!Gpu::IsStarted()) return;
    DrawList items;
    for (Canvas* canvas : Roster<Canvas>::Members()) {
        if (canvas->mode != Mode::World && !canvas->ViewCamera()) canvas->batcher->Submit(items);
    }
    if (items.empty()) return;
    std::ranges::stable_sort(items, {}, &DrawItem::sortOrder);
    const Vec2 size = Screen::Size();
    const Mat4 projection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -OVERLAY_DEPTH, OVERLAY_DEPTH);
    Gpu::BeginFlatScreenPass({.viewProjection = projection}, std::nullopt);
    for (const DrawItem& item : items) Gpu::Draw(item);
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    if (RootOf(node) != this) return false;
    return mode == Mode::World ? Drawable::IsSeenBy(camera) : ViewCamera() == &camera;
}

void Canvas::Submit(const Camera&, DrawList& list) {
    // A camera may photograph the world between drawn frames, so this cannot rely on PrepareDrawing.
    if (mode == Mode::World) {
        batcher->Begin(*this);
        for (const CanvasSheet& sheet : SheetsOf(*this)) {
            for (const CanvasSheet::Element& element : sheet.elements) {
                if (element.graphic) AddGuarded(*batcher, element, sheet.canvas->sortingOrder);
            }
        }
    }
    batcher->Submit(list);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Roster<Canvas>::Join(this);
    // An overlay may be a canvas that was only just added and is yet to be told its mode.
    if (mode != Mode::Overlay || node->ChildCount() > 0) Fit();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    Roster<Canvas>::Leave(this);
}

void Canvas::OnParentChanged(Keep keep) {
    if (!undriven || RootOf(node) == this) return;
    const Undriven was = *std::exchange(undriven, std::nullopt);
    if (keep == Keep::World) return;
    const Ref<UiRect> rect = GetRect();
    rect->SetSizeDelta(was.sizeDelta);
    rect->SetAnchoredPosition(was.anchoredPosition);
    node->SetLocalRotation(was.rotation);
    node->SetLocalScale(was.scale);
}

// A root canvas fills the view of its camera at its plane, which the camera must not clip away.
void Canvas::coverScreen() const {
    const Ref<Camera> camera = ViewCamera();
    if (!camera) return Graphics::CoverScreen(nullptr);
    if (!camera->targetTexture && planeDistance >= camera->nearClipPlane &&
        planeDistance <= camera->farClipPlane)
        Graphics::CoverScreen(camera.Get());
}

Vec2 Canvas::pixelSize() const {
    Ref<Camera> camera = ViewCamera();
    return camera ? camera->PixelSize() : Screen::Size();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 scales = screenSize / referenceResolution;
    return std::pow(scales.x, 1 - matchWidthOrHeight) * std::pow(scales.y, matchWidthOrHeight);
}

}  // namespace bauble
