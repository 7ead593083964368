#pragma once

#include <optional>
#include <span>

#include "platform/animation/animator.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace bauble::Util {

inline bool IsNullOrEmpty(std::optional<std::string_view> s) { return !s || s->empty(); }

// The seconds of the animator's first clip of this name; 0 when it has none.
float animClipLength(Ref<Animator> pAnimator, std::string_view pClipName);

// The integer of the text, which may have blanks around it and one sign before it; nothing when it is none.
std::optional<int> ParseInt(std::string_view text);
// Ignores every "+". Throws std::invalid_argument when the rest is no integer.
int ParseToMinInt2(std::string pText);
// 0 when the text is no integer.
int ConvertStringToInt32(std::string_view pMsg);

// Each is empty when there is none.
Ref<Node> FirstWithActiveParent(std::span<const Ref<Node>> nodes);
Ref<Node> FirstActiveChild(Ref<Node> parent);

template <class T>
std::vector<Ref<T>> GetT(Ref<Node> pParent) {
    return pParent->GetAllInChildren<T>();
}

// What was drawn into the texture, as a clamped 8-bit texture of its own.
Asset<Texture> RenderTexture2Texture2D(const Texture& rt);
// Draws the texture into a new one of half its width and height.
Asset<Texture> Texture2D2RenderTexture(const Texture& tex);

}  // namespace bauble::Util
