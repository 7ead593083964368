#pragma once

#include "platform/base/event.h"
#include "platform/render/drawable.h"
#include "platform/ui/ui_rect.h"

namespace bauble {

class UiBatcher;

// The root of a tree of graphics, which it draws in tree order. A canvas inside another takes that one's mode
// and camera, and matters only for its own order and for its switch: disabled, it hides its graphics.
// A root canvas drives its rectangle and pose; once it is put inside another, it has them back as they were.
// Models and particles among the elements of a canvas with a camera are drawn in their place in that order.
class Canvas : public Drawable {
public:
    enum class Mode {
        // Fills the screen, over every camera. Its world units are pixels.
        Overlay,
        // Fills the view of `worldCamera`, which draws it. Without a camera it is an overlay.
        Camera,
        // Stays where its node is, for every camera that sees the node's layer.
        World
    };

    Canvas();
    ~Canvas() override;

    Mode mode = Mode::Overlay;
    // For a canvas in the world, the camera that touches go through; the main one if empty.
    OptionalRef<Camera> worldCamera;
    // How far in front of its camera the canvas lies.
    float planeDistance = 100;
    // Higher is on top. Inside another canvas it counts only with `overrideSorting`.
    int sortingOrder = 0;
    bool overrideSorting = false;

    // The outermost canvas on the node or above it; empty when there is none.
    static Ref<Canvas> RootOf(Ref<Node> node);

    Ref<UiRect> GetRect() const { return UiRect::Of(node); }
    // Pixels per unit of a canvas that fills the screen.
    float ScaleFactor() const;
    // Empty for an overlay. Like the two conversions, for a root canvas.
    Ref<Camera> ViewCamera() const;
    Vec2 WorldToScreen(Vec3 point) const;
    Ray ScreenRay(Vec2 screenPoint) const;

    // Fits every root canvas to the screen and its camera, then raises LayingOut. It runs before raycasts and
    // in every frame, drawn or not, after the late updates.
    static void RefreshAll();
    // Where layout is done.
    static Event<>& LayingOut();
    // Sizes and places this canvas at once, if it is a root that fills the screen.
    void Fit();

    // For the loop: one before the cameras draw and one after.
    static void PrepareDrawing();
    // The next drawn frame draws all the pictures that it shows and that wait to be drawn, rather than a
    // few: for a picture of the screen after frames that were not drawn, and so drew none.
    static void DrawEveryWaitingPictureNext();
    static void DrawOverlays();
    bool IsSeenBy(const Camera& camera) const override;
    void Submit(const Camera& camera, DrawList& list) override;

    COPIED_FIELDS(Drawable, mode, worldCamera, planeDistance, sortingOrder, overrideSorting)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep keep) override;

private:
    // What the rectangle and the pose were before the canvas first fitted them as a root.
    struct Undriven {
        Vec2 sizeDelta;
        Vec2 anchoredPosition;
        Quat rotation;
        Vec3 scale;
    };

    Vec2 pixelSize() const;
    // Tells the drawing that the canvas hides everything drawn before it.
    void coverScreen() const;

    std::optional<Undriven> undriven;

    std::unique_ptr<UiBatcher> batcher;
};

// Beside a root canvas: scales it so that a layout made for one resolution suits any screen.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    // 0 keeps the reference width, 1 the reference height.
    float matchWidthOrHeight = 0;

    float ScaleFor(Vec2 screenSize) const;

    COPIED_FIELDS(Component, referenceResolution, matchWidthOrHeight)
};

}  // namespace bauble
