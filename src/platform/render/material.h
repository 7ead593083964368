#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/render/texture.h"

namespace bauble {

// How what a shader writes meets what is there. Alpha and Additive take straight alpha.
enum class Blend { Opaque, Alpha, Premultiplied, Additive, Multiply };
// Which faces are left out. BackThenFront leaves out none and draws the far side first, as glass needs.
enum class Cull { Back, Front, None, BackThenFront };

// Lower queues are drawn first: those below TRANSPARENT from near to far, the rest from far to near.
namespace RenderQueue {
inline constexpr int OPAQUE = 2000;
// For what is opaque, large and behind the rest, such as a room's walls: drawn after what stands before it,
// the depth test then passes over the parts that are hidden without shading them.
inline constexpr int BACKGROUND = 2400;
// For a second material that redraws an opaque mesh.
inline constexpr int OVERLAY = 2500;
inline constexpr int TRANSPARENT = 3000;
}  // namespace RenderQueue

// A shader with the values to draw it with. A copy shares only the textures.
class Material {
public:
    using Value = std::variant<float, Vec4, Mat4, std::vector<Color>, Asset<Texture>>;

    explicit Material(std::string shader = "lit") : shader(std::move(shader)) {}

    // Names assets/shaders/<shader>.frag, with <shader>.vert if there is one and mesh.vert otherwise.
    std::string shader;
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depthTest = true;
    bool depthWrite = true;
    int queue = RenderQueue::OPAQUE;
    // The shader fades its shapes out before the edges of its triangles, so that drawing with one sample to
    // a pixel shows the same.
    bool smoothsOwnEdges = false;
    // The shader reads nothing in the mesh's own space nor the second UV set, so that a run of small meshes
    // drawn one after another with it may be drawn as one, in the world's space.
    bool mergesRuns = false;

    // Blends, writes no depth, and is drawn after what is opaque.
    void MakeTransparent(Blend mode = Blend::Alpha);
    // Leaves every pixel as it was, and need not be drawn: unlit, blending by its alpha with a colour that
    // has none, and writing no depth.
    bool DrawsNothing() const;

    // A property feeds the uniform of its name: a float also an int, a vector also a vec2 or vec3, and a
    // colour arrives as authored. One that is unset is zero, except that "_Color" and textures are white.
    void SetFloat(std::string_view name, float value) { set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { set(name, value); }
    void SetColor(std::string_view name, Color value) { set(name, value.ToVec4()); }
    void SetColorArray(std::string_view name, std::vector<Color> value) { set(name, std::move(value)); }
    void SetMatrix(std::string_view name, const Mat4& value) { set(name, value); }
    void SetTexture(std::string_view name, Asset<Texture> value) { set(name, std::move(value)); }
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::vector<Color> GetColorArray(std::string_view name) const;
    Mat4 GetMatrix(std::string_view name) const;
    Asset<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    // Null when unset.
    const Value* Find(std::string_view name) const;
    const std::map<std::string, Value, std::less<>>& Properties() const { return properties; }

    // "_Color" and "_MainTex".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    Asset<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Asset<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    // Each keyword is #defined in the shader, and so is HAS_MAIN_TEX while there is a main texture.
    void EnableKeyword(std::string keyword) { keywords.insert(std::move(keyword)); }
    void DisableKeyword(const std::string& keyword) { keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords.contains(keyword); }
    const std::set<std::string>& Keywords() const { return keywords; }

private:
    void set(std::string_view name, Value value);
    template <class T>
    T get(std::string_view name, T unset) const;

    std::map<std::string, Value, std::less<>> properties;
    std::set<std::string> keywords;
};

}  // namespace bauble
