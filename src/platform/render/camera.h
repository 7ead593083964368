#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace bauble {

// What a camera wipes before it draws. SolidColor wipes the depth too.
enum class ClearMode { SolidColor, Depth, Nothing };

// Looks along its node's z and draws the whole screen, or a texture, in every drawn frame while enabled.
class Camera : public Component {
public:
    bool orthographic = false;
    // From the bottom edge to the top, in degrees.
    float fieldOfView = 60;
    // Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClipPlane = 0.03f;
    float farClipPlane = 200;
    LayerMask cullingMask = LayerMask::All();
    ClearMode clearMode = ClearMode::SolidColor;
    Color backgroundColor = Color::Hex(0xC9B6FF);
    // A camera of greater depth draws later.
    float depth = 0;
    // A camera that has one always clears it, and leaves it with straight alpha.
    OptionalAsset<Texture> targetTexture;

    // The first enabled camera on a node tagged "MainCamera"; empty when there is none.
    static Ref<Camera> Main();

    // Draws now, even when disabled.
    void Render();

    // Of the target texture, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const;
    // The node's scale plays no part.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // A screen point is in pixels from the bottom left, a viewport point in 0..1. The z of both is the
    // distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    // Starts on the near plane and has unit length.
    Ray ScreenPointToRay(Vec2 screen) const;

    COPIED_FIELDS(Component, orthographic, fieldOfView, orthographicSize, nearClipPlane, farClipPlane,
                  cullingMask, clearMode, backgroundColor, depth, targetTexture)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 halfSizeAt(float distance) const;
};

}  // namespace bauble
