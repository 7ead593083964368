#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/color.h"

namespace bauble {

class Texture;

struct UiVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

// What a polygon is filled with, beside its vertices' colours.
struct UiBrush {
    enum class Kind {
        // A rounded rectangle. The uv is the place from its middle.
        Box,
        // The uv points into Font::Atlas.
        Glyph,
        Picture
    };

    // The vertices' colours and nothing else, whatever the uv.
    static UiBrush Plain() { return {.halfSize = Vec2(1e4f)}; }
    // Plain without a texture.
    static UiBrush Of(Asset<Texture> texture) {
        return texture ? UiBrush{.kind = Kind::Picture, .texture = std::move(texture)} : Plain();
    }

    Kind kind = Kind::Box;
    Asset<Texture> texture;
    // How far the edge is blurred to either side and how far it is moved out: in units for a box, in ems for
    // a glyph.
    float blur = 0;
    float growth = 0;

    // For a box.
    Vec2 halfSize;
    float cornerRadius = 0;
    float borderWidth = 0;
    float lipHeight = 0;
    Color borderColor;
    Color lipColor;
};

// The shapes of one graphic: convex polygons, drawn in the order added.
class UiMesh {
public:
    struct Polygon {
        size_t firstVertex;
        size_t vertexCount;
        UiBrush brush;
    };

    std::vector<UiVertex> vertices;
    std::vector<Polygon> polygons;

    void AddPolygon(std::span<const UiVertex> corners, const UiBrush& brush);
    // An empty or inverted area adds nothing.
    void AddQuad(const Rect& area, const Rect& uv, Color color, const UiBrush& brush);
    void Clear();
};

// Cuts a convex polygon down to where `dot(plane, (position, 1))` is not negative.
void ClipPolygon(std::vector<UiVertex>& corners, Vec4 plane);

// Counter-clockwise from the bottom left.
std::array<UiVertex, 4> QuadCorners(const Rect& area, const Rect& uv, Color color);

}  // namespace bauble
