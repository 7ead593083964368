/*
 * Opens the photo album from the customer counter and checks which days it shows, how empty days
 * look and when the counter's mark goes away. Photos are saved to disk before Open loads the
 * level, waits, taps the album button and finds the window. The tests then read the cells through
 * Days, by tapping them or from the pixels of a picture.
 */
#include "content/kit/palette.h"
#include "content/shell/sound.h"
#include "platform/render/screen.h"
#include "platform/storage/files.h"
#include "progression/album/photo_album_window.h"
#include "progression/customers/customer_window.h"
#include "shell/utilities/texture_asset_utils.h"
#include "shell/windows/ui_manager.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

class PhotoAlbumTest : public ProgressionTest {
protected:
    PhotoAlbumTest() {
        SoundFacade();
        RunFrames();
    }

    static Ref<CustomerWindow> Counter() {
        return UIManager::Instance()->GetMainWindow().As<CustomerWindow>();
    }

    // From the counter of this level, counted from 0, once its photos have loaded.
    Ref<PhotoAlbumWindow> Open(int level) {
        // The waits matter: the first lets the counter get ready before the tap, the second lets
        // the album open. If no album appears the result is null, so callers check it before use.
        LoadMain(level);
        RunSeconds(1.2f);
        Tap(Counter()->btn_album);
        RunSeconds(0.3f);
        return Scenes::Find<PhotoAlbumWindow>();
    }

    static std::vector<std::string> Days(Ref<PhotoAlbumWindow> album) {
        std::vector<std::string> days;
        for (Ref<PhotoItem> cell : album->scrollRoot->node->GetAllInChildren<PhotoItem>()) {
            // A cell whose label is hidden counts as empty, whatever text the label still holds.
            days.push_back(cell->levelTxt->node->Parent()->IsActive() ? cell->levelTxt->text : "");
        }
        return days;
    }
};

TEST_F(PhotoAlbumTest, TheFourthDayShowsTheThreeEarlierJewelsNewestFirstAndADamagedOneAsEmpty) {
    // Photos are named by the level counted from 0 while labels count from 1, so "2" appears as
    // DAY 3 and "0" as DAY 1. The torn file takes the place between them, in cell 1.
    for (const char* day : {"0", "2"}) TextureAssetUtils::SavePhoto(Texture(8, 8), day);
    Files::Write(dataFolder.path / "BAUBLE_WORKS/1.png", "torn");
    const Ref<PhotoAlbumWindow> album = Open(3);
    ASSERT_TRUE(album);
    std::vector<std::string> expected(PhotoAlbumWindow::DAYS_SHOWN, "");
    expected[0] = "DAY 3";
    expected[2] = "DAY 1";
    EXPECT_EQ(Days(album), expected);
    EXPECT_EQ(sdk.events.back().name, "galleryOpened");
    // Its own canvas, which lifts it over the HUD, leaves it the size of the screen.
    const Rect card = album->node->Find("Card")->Get<UiRect>()->ScreenRect();
    EXPECT_TRUE(card.min.x >= 0 && card.min.y >= 0 && card.max.x <= Screen::Size().x &&
                card.max.y <= Screen::Size().y);

    // A tap on an empty day only answers; one on a photo enlarges it.
    const std::vector<Ref<PhotoItem>> cells = album->scrollRoot->node->GetAllInChildren<PhotoItem>();
    // The tap on the empty cell at index 1 is still reported, as picture 2.
    Tap(cells[1]->node);
    EXPECT_FALSE(album->detail->node->IsActive());
    EXPECT_EQ(std::get<int>(sdk.events.back().params.at("pictureID")), 2);
    Tap(cells[0]->node);
    RunSeconds(0.2f);
    EXPECT_TRUE(album->detail->photo->node->IsActive());
    // The width of 8 shows that the enlarged picture is the saved texture.
    EXPECT_EQ(album->detail->photo->texture->Width(), 8);
}

TEST_F(PhotoAlbumTest, AnEmptyDayShowsWhereItsJewelWillBeAndAPhotoCoversThat) {
    StartPictures();
    TextureAssetUtils::SavePhoto(Texture(8, 8), "2");
    const Ref<PhotoAlbumWindow> album = Open(3);
    ASSERT_TRUE(album);
    const std::vector<Ref<PhotoItem>> cells = album->scrollRoot->node->GetAllInChildren<PhotoItem>();
    // Cell 0 holds the photo saved for level 2, and cell 1 is an earlier day without one.
    const Asset<Texture> picture = TakePicture("album_empty_days");
    // The share of a cell drawn in the colour of the jewel's place.
    const auto drawnPlace = [&](Ref<PhotoItem> cell) {
        const Rect box = UiRect::Of(cell->node)->ScreenRect();
        int inPlace = 0, all = 0;
        for (int x = int(box.min.x); x < int(box.max.x); ++x) {
            // Every pixel of the cell is counted, matching or not, so the result is a share that
            // does not depend on the cell's size.
            for (int y = int(box.min.y); y < int(box.max.y); ++y, ++all)
                inPlace += ColorDistance(picture->GetPixel(x, y), kit::Darker(kit::LILAC, 0.12f)) < 0.05f;
        }
        // A cell of no area gives 0 instead of a division by zero.
        return float(inPlace) / float(std::max(all, 1));
    };
    EXPECT_GT(drawnPlace(cells[1]), 0.04f) << "an empty day";
    EXPECT_LT(drawnPlace(cells[0]), 0.01f) << "a day with its photo";
}

TEST_F(PhotoAlbumTest, TheMarkShowsUntilTheAlbumIsOpenedOnceAcrossLaunches) {
    LoadMain(2);
    RunSeconds(1.2f);
    EXPECT_TRUE(Counter()->album_tip->IsActive());
    const Ref<PhotoAlbumWindow> album = Open(2);
    EXPECT_FALSE(Counter()->album_tip->IsActive());
    // Going back only hides the album, and the next tap on the counter must not add a second
    // window.
    Tap(album->node->Find("Card/Back"));
    EXPECT_FALSE(album->node->IsActive());
    Tap(Counter()->btn_album);
    EXPECT_EQ(Scenes::FindAll<PhotoAlbumWindow>().size(), 1u);

    // Stands for a new launch: the mark can stay away only if its state was written to storage.
    ReopenStorage();
    LoadMain(3);
    RunSeconds(1.2f);
    EXPECT_FALSE(Counter()->album_tip->IsActive());
}

}  // namespace
}  // namespace bauble
