/*
 * Parses integers, searches clips and nodes in order for the first match, and copies textures.
 * Both string converters rest on ParseInt and differ in how they fail: ParseToMinInt2 throws,
 * while ConvertStringToInt32 gives 0.
 */
#include "shell/utilities/util.h"

#include <charconv>

#include "platform/render/graphics.h"

namespace bauble::Util {

std::optional<int> ParseInt(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(BLANKS);
    // Empty or blank text ends here, before npos could enter the substr arithmetic.
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    // std::from_chars accepts a minus but no plus, so one plus is taken off: "+5" gives 5, while
    // "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text, so "12a" is refused, and so is a number too large
    // for an int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

float animClipLength(Ref<Animator> pAnimator, std::string_view pClipName) {
    if (!pAnimator->controller) return 0;
    for (const Asset<AnimationClip>& clip : pAnimator->controller->Clips()) {
        if (clip->name == pClipName) return clip->length;
    }
    return 0;
}

int ParseToMinInt2(std::string pText) {
    // A plus goes wherever it stands, so "1+2" reads as 12 and "+-5" as -5.
    std::erase(pText, '+');
    const std::optional<int> value = ParseInt(pText);
    if (!value) throw std::invalid_argument("not an integer: " + pText);
    return *value;
}

int ConvertStringToInt32(std::string_view pMsg) { return ParseInt(pMsg).value_or(0); }

Ref<Node> FirstWithActiveParent(std::span<const Ref<Node>> nodes) {
    for (Ref<Node> node : nodes) {
        // A node without a parent is passed over, and the node's own active state is not asked.
        if (node->Parent() && node->Parent()->IsActiveSelf()) return node;
    }
    return nullptr;
}

Ref<Node> FirstActiveChild(Ref<Node> parent) {
    for (Ref<Node> child : parent->Children()) {
        if (child->IsActiveSelf()) return child;
    }
    return nullptr;
}

Asset<Texture> RenderTexture2Texture2D(const Texture& rt) {
    auto texture = MakeAsset<Texture>(rt.Width(), rt.Height());
    texture->wrap = TextureWrap::Clamp;
    texture->SetPixels(rt.GetPixels());
    return texture;
}

Asset<Texture> Texture2D2RenderTexture(const Texture& tex) {
    auto target = MakeAsset<Texture>(tex.Width() / 2, tex.Height() / 2);
    Graphics::Blit(tex, *target);
    return target;
}

}  // namespace bauble::Util
