// The pictures of --shots: the start, middle and end of every part of a run, a part being the time that one
// screen shows. To spare drawing, a part's frames are drawn only now and then, and always its first.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace bauble::playthrough {

class Shots {
public:
    // At most this many pictures are held for the middle of a part.
    static constexpr size_t HELD = 8;

    // Writes nothing for an empty folder. Every `spacing`-th frame of a part is drawn.
    Shots(std::filesystem::path folder, int spacing);

    // Ends the part before, whose pictures are then written.
    void BeginPart(std::string name);
    void EndPart();
    // Whether the coming frame is to be drawn and its picture given to Ran.
    bool WantsFrame() const { return !folder.empty() && frames % spacing == 0; }
    // After every frame; the picture is empty for an undrawn one.
    void Ran(Asset<Texture> picture);

    // False when the file could not be written.
    static bool Save(const Texture& picture, const std::filesystem::path& file);

private:
    struct Held {
        int frame;
        Asset<Texture> picture;
    };

    std::filesystem::path folder;
    int spacing;
    int parts = 0;
    std::string part;
    // Run in this part.
    int frames = 0;
    // The frames held are multiples of this.
    int stride;
    std::vector<Held> held;
    Asset<Texture> last;
};

}  // namespace bauble::playthrough
