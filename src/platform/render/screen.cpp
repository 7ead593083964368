/*
 * Keeps one size for the whole program in two file-local integers; the clamp in SetSize keeps
 * ratios of the sides from dividing by zero.
 */
#include "platform/render/screen.h"

#include <algorithm>

namespace bauble::Screen {
namespace {

int currentWidth = 540;
int currentHeight = 960;

}  // namespace

int Width() { return currentWidth; }
int Height() { return currentHeight; }
Vec2 Size() { return Vec2(currentWidth, currentHeight); }

void SetSize(int width, int height) {
    currentWidth = std::max(width, 1);
    currentHeight = std::max(height, 1);
}

}  // namespace bauble::Screen
