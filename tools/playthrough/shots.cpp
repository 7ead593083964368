/*
 * Saves up to three pictures of each part of a run. Ran collects them in memory as frames pass,
 * and EndPart picks the start, middle and end, writes them and resets the counters for the next
 * part.
 */
#include "playthrough/shots.h"

#include <fstream>

namespace bauble::playthrough {

Shots::Shots(std::filesystem::path folder, int spacing)
    : folder(std::move(folder)), spacing(std::max(spacing, 1)), stride(this->spacing) {
    if (!this->folder.empty()) std::filesystem::create_directories(this->folder);
}

void Shots::BeginPart(std::string name) {
    EndPart();
    part = std::move(name);
    std::ranges::replace(part, ' ', '-');
    ++parts;
}

void Shots::EndPart() {
    if (!held.empty()) {
        const auto save = [&](const Texture& picture, const char* moment) {
            Save(picture, folder / fmt::format("{:04}-{}-{}.png", parts, part, moment));
        };
        save(*held.front().picture, "start");
        // Both sides are doubled to avoid halving an odd count. Of 100 frames with 0, 20, 40, 60
        // and 80 held, 40 and 60 are equally near and the earlier wins.
        const Held& middle = *std::ranges::min_element(
            held, {}, [&](const Held& each) { return std::abs(2 * each.frame - frames); });
        if (middle.frame != 0) save(*middle.picture, "middle");
        if (last != held.front().picture) save(*last, "end");
    }
    held.clear();
    last = nullptr;
    frames = 0;
    stride = spacing;
}

void Shots::Ran(Asset<Texture> picture) {
    const int frame = frames++;
    if (!picture) return;
    last = picture;
    if (frame % stride != 0) return;
    held.push_back({frame, std::move(picture)});
    if (held.size() > HELD) {
        // Every other one goes, the start staying.
        stride *= 2;
        // With a spacing of 6 the ninth picture is frame 48; the stride becomes 12 and 0, 12, 24,
        // 36 and 48 stay.
        std::erase_if(held, [&](const Held& each) { return each.frame % stride != 0; });
    }
}

bool Shots::Save(const Texture& picture, const std::filesystem::path& file) {
    const std::vector<uint8_t> png = picture.EncodePng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    return bool(out);
}

}  // namespace bauble::playthrough
