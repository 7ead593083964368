// The album: with --meta, the newest photo is enlarged and put away; then the album is closed.
#include "playthrough/player.h"
#include "progression/album/photo_album_window.h"

namespace bauble::playthrough {
namespace {

constexpr float LOAD_SECONDS = 0.5f;

class PhotoAlbumPlayer : public Player {
public:
    std::string_view Name() const override { return "photo album"; }

    Ref<Node> Find() const override { return FirstShown<PhotoAlbumWindow>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<PhotoAlbumWindow> album = screen->Get<PhotoAlbumWindow>();
        // This check comes first because the tap on a photo ends its turn: the enlarged photo is
        // met, and put away, at the start of the next one.
        if (album->detail->node->IsShown()) {
            turn.Wait(LOAD_SECONDS);
            turn.Tap(album->detail->node->Find("Frame/Close"), "the enlarged photo's close button");
            return;
        }
        // The level is noted before anything is tapped, so the album is browsed at most once a
        // level. With --meta on level 3, the first turn taps a photo, the second closes its
        // enlargement, and the third finds opened equal to 3 and falls through to the close
        // button.
        if (opened != turn.Level()) {
            opened = turn.Level();
            turn.Wait(LOAD_SECONDS);
            if (!turn.Settings().meta) return;
            for (Ref<PhotoItem> cell : album->scrollRoot->node->GetAllInChildren<PhotoItem>()) {
                if (cell->photo->node->IsShown()) {
                    turn.Tap(cell->node, "a photo");
                    return;
                }
            }
            return;
        }
        turn.Tap(screen->Find("Card/Back"), "the album's close button");
    }

private:
    int opened = -1;
};

const PlayerRegistration<PhotoAlbumPlayer> player(Rank::Popups);

}  // namespace
}  // namespace bauble::playthrough
