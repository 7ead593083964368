/*
 * Tells whether the pointer is over a window or on the scene, finds and copies nodes, scales
 * textures and formats numbers. The pointer questions rest on one raycast, in
 * GetPointerOverUIObject, and the two name searches share one recursive walk and differ in its
 * test.
 */
#include "shell/windows/ui_utils.h"

#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/ui/raycast.h"

namespace bauble::UIUtils {
namespace {

// Goes depth first: a child is tested before its own descendants, and those before the next
// sibling. The node passed in is not tested itself.
template <class Matches>
Ref<Node> findDescendant(Ref<Node> go, const Matches& matches) {
    if (!go) return nullptr;
    for (Ref<Node> child : go->Children()) {
        if (matches(child->name)) return child;
        if (Ref<Node> found = findDescendant(child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

bool IsPointerOverUIObject(Vec2 screenPosition) { return bool(GetPointerOverUIObject(screenPosition)); }

bool PressedOnScene() { return Input::PointerPressed() && !IsPointerOverUIObject(Input::PointerPosition()); }

void SceneHold::Follow() {
    // The press alone decides, and later frames keep its answer. The test for a held pointer comes
    // last, so a frame without one ends with false even if it had a press.
    if (Input::PointerPressed()) held = !IsPointerOverUIObject(Input::PointerPosition());
    if (!Input::PointerHeld()) held = false;
}

Ref<Node> GetPointerOverUIObject(Vec2 screenPosition) {
    try {
        const std::vector<Ref<Graphic>> hits = GraphicsAt(screenPosition);
        return hits.empty() ? nullptr : hits.front()->node;
    } catch (const std::exception& error) {
        // A raycast that throws counts as no hit, so a press is then taken to be on the scene.
        Log::Error("IsPointerOverUIObject {0} : ", error.what());
        return nullptr;
    }
}

Ref<Node> FindInChildren(Ref<Node> go, std::string_view name) {
    return findDescendant(go, [name](const std::string& each) { return each == name; });
}

Ref<Node> FindInChilderWithEnd(Ref<Node> go, std::string_view name) {
    return findDescendant(go, [name](const std::string& each) { return each.ends_with(name); });
}

void ResetTransform(Ref<Node> go, Ref<Node> parent) {
    go->SetParent(parent);
    go->SetLocalPosition(Vec3());
    go->SetRotation(Quat());
    go->SetLocalScale(ONE);
}

Ref<Node> InstantiateUnder(Ref<Node> original, Ref<Node> parent) {
    if (!original) return nullptr;
    const Ref<Node> copy = Instantiate(original);
    if (parent) ResetTransform(copy, parent);
    return copy;
}

Asset<Texture> ScaleTexture(Asset<Texture> source, int targetWidth, int targetHeight) {
    auto scaled = MakeAsset<Texture>(targetWidth, targetHeight, source->Format());
    for (int y = 0; y < targetHeight; ++y) {
        for (int x = 0; x < targetWidth; ++x) {
            scaled->SetPixel(x, y, source->GetPixelBilinear(Vec2(x, y) / scaled->Size()));
        }
    }
    return scaled;
}

std::string GetNumValueStr(int64_t num) {
    constexpr size_t GROUP = 3;
    const std::string plain = std::to_string(num);
    std::string text;
    for (size_t i = 0; i < plain.size(); ++i) {
        // A comma goes where a multiple of three digits is left, but not right after the sign:
        // -123456 has six digits after its minus and gives -123,456.
        if (i > 0 && plain[i - 1] != '-' && (plain.size() - i) % GROUP == 0) text += ',';
        text += plain[i];
    }
    return text;
}

int GetInputCount() { return Input::TouchCount(); }

}  // namespace bauble::UIUtils
