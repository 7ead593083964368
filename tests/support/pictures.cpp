/*
 * Draws one frame offscreen and reads it back as a texture, which it writes as a PNG only when
 * BAUBLE_SHOTS and the picture's name are both non-empty.
 */
#include "support/pictures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/render/graphics.h"
#include "platform/scene/frame.h"
#include "platform/ui/canvas.h"

namespace bauble {

void StartPictures(int width, int height) { Graphics::StartOffscreen(width, height); }

Asset<Texture> TakePicture(std::string_view name) {
    // Asked for before the advance, because it concerns the frame drawn next.
    Canvas::DrawEveryWaitingPictureNext();
    Frame::Advance(0, Frame::Draw::Yes);
    Asset<Texture> picture = Graphics::Screenshot();
    SavePicture(*picture, name);
    return picture;
}

void SavePicture(const Texture& picture, std::string_view name) {
    const char* folder = std::getenv("BAUBLE_SHOTS");
    if (!folder || !*folder || name.empty()) return;
    std::filesystem::create_directories(folder);
    const std::vector<uint8_t> png = picture.EncodePng();
    std::ofstream(std::filesystem::path(folder) / (std::string(name) + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
}

float ColorDistance(Color a, Color b) {
    // Per channel and without sign: (1, 0.5, 0, 1) against (0.9, 0.5, 0.3, 1) gives 0.3, the blue
    // one.
    const Vec4 difference = glm::abs(a.ToVec4() - b.ToVec4());
    return std::max({difference.r, difference.g, difference.b, difference.a});
}

}  // namespace bauble
