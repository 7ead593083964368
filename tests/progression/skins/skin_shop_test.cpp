/*
 * Checks the skin shop from opening to closing: buying with coins or an ad, what is stored, the
 * badge, and the drawing of cells and the large preview. Open sets the coins, loads the customer
 * window and enters the shop through it; Cell then finds a skin by name. Purchases are read back
 * from Prefs, where "Saw" holds the chosen number and keys such as "skinsaw2" hold ownership. The
 * drawing tests start pictures before opening the shop and read pixels or texture state.
 */
#include "content/shell/sound.h"
#include "platform/scene/frame.h"
#include "platform/storage/prefs.h"
#include "platform/ui/ui_rect.h"
#include "progression/coins/coin_asset_bar.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/customers/customer_window.h"
#include "progression/skins/skin_shop_window.h"
#include "shell/windows/ui_manager.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

class SkinShopTest : public ProgressionTest {
protected:
    SkinShopTest() {
        SoundFacade();
        RunFrames();
    }

    // From the counter of the fifth day, once it has popped in.
    Ref<SkinShopWindow> Open(int coins) {
        DailyRewardSave::SetCoinCount(coins);
        LoadMain(4);
        RunSeconds(1.2f);
        Main<CustomerWindow>()->OnSkinShop();
        RunSeconds(0.6f);
        return Scenes::Find<SkinShopWindow>();
    }

    // T must be the type of the main window showing at that moment.
    template <class T>
    static Ref<T> Main() {
        return UIManager::Instance()->GetMainWindow().As<T>();
    }

    // Searches hidden nodes too, so cells on tabs that are not showing can be found. An unknown
    // name gives nullptr, which most callers do not check for.
    static Ref<SkinItem> Cell(Ref<SkinShopWindow> shop, const std::string& name) {
        for (Ref<SkinItem> item : shop->node->GetAllInChildren<SkinItem>(Search::All)) {
            if (item->myNumber == name) return item;
        }
        return nullptr;
    }
};

TEST_F(SkinShopTest, BuyingTheSecondSawPaysForItPicksItAndRecordsTheLowestPriceLeft) {
    const Ref<SkinShopWindow> shop = Open(400);
    ASSERT_TRUE(shop);
    EXPECT_EQ(Prefs::GetInt(SkinShopWindow::RESET_KEY), 1);
    const Ref<SkinItem> saw2 = Cell(shop, "saw2");
    ASSERT_TRUE(saw2->icon->sprite);

    Tap(saw2->coinBg->node);
    RunSeconds(0.5f);
    // The saw costs 400, which is exactly the balance: having just enough coins is enough.
    EXPECT_EQ(DailyRewardSave::CoinCount(), 0);
    EXPECT_EQ(Prefs::GetInt("Saw"), 2);
    EXPECT_EQ(Prefs::GetInt("skinsaw2"), 1);
    // Still 400 after the purchase, so another skin at that price remains.
    EXPECT_EQ(Prefs::GetInt(SkinShopWindow::MIN_SKIN_KEY), 400);
    EXPECT_TRUE(saw2->PickOn->IsActive());
    EXPECT_EQ(sdk.events.back().name, "store_Item_Purchase");
}

TEST_F(SkinShopTest, OneCoinShortShowsThePriceInRedAndBuysNothing) {
    const Ref<SkinShopWindow> shop = Open(399);
    const Ref<SkinItem> saw2 = Cell(shop, "saw2");
    EXPECT_TRUE(saw2->mask->IsActive());
    // Channels run from 0 to 1, hence the division by 255.
    EXPECT_EQ(saw2->coinText->color, (Color{1, 60 / 255.f, 74 / 255.f}));
    // Calls the handler directly instead of tapping, so the refusal has to come from the handler
    // itself and not from the mask over the cell.
    saw2->UnlockButtonClicked();
    RunSeconds(0.5f);
    EXPECT_EQ(DailyRewardSave::CoinCount(), 399);
    EXPECT_EQ(Prefs::GetInt("skinsaw2"), 0);
    // The key may not have been written yet, so the default of 1 stands for the first saw.
    EXPECT_EQ(Prefs::GetInt("Saw", 1), 1);
}

TEST_F(SkinShopTest, AnAdSkinWaitsForAnAdAndTheSelectedSkinStaysPicked) {
    // Set before the shop opens, so the cell is built with no ad to offer. It then has to follow
    // the change while the shop stands open.
    sdk.SetRewardedReady(false);
    const Ref<SkinShopWindow> shop = Open(0);
    const Ref<SkinItem> saw4 = Cell(shop, "saw4");
    EXPECT_FALSE(saw4->coinBg->IsInteractable());
    sdk.SetRewardedReady(true);
    EXPECT_TRUE(saw4->coinBg->IsInteractable());
    Tap(saw4->coinBg->node);
    // Gives the ad time to run and hand over its reward.
    RunSeconds(2);
    EXPECT_EQ(Prefs::GetInt("skinsaw4"), 1);
    EXPECT_EQ(Prefs::GetInt("Saw"), 4);
    // The skin was paid for with the ad, so a balance of 0 neither stops the purchase nor changes.
    EXPECT_EQ(DailyRewardSave::CoinCount(), 0);

    // The picked skin cannot be tapped off; a tap on the first picks that.
    EXPECT_FALSE(saw4->toggle->IsInteractable());
    Tap(Cell(shop, "saw1")->node);
    EXPECT_EQ(Prefs::GetInt("Saw"), 1);
    EXPECT_FALSE(saw4->PickOn->IsActive());
}

TEST_F(SkinShopTest, TheBadgeCountsAdSkinsAtTheirListedPrices) {
    LoadMain(4);
    for (const char* word : {"saw", "grinder", "hammer"}) {
        // With numbers 2 and 3 of each tool owned, the cheapest skin left is listed at 1000, so
        // the badge turns on between 999 and 1000.
        for (int number = 2; number <= 3; ++number)
            Prefs::SetInt(SkinItem::OwnedKey(word + std::to_string(number)), 1);
    }
    // Marks the forgetting of old skins as already done, so the ownership written above stands.
    Prefs::SetInt(SkinShopWindow::RESET_KEY, 1);
    const struct {
        int coins;
        bool badge;
    } cases[] = {{999, false}, {1000, true}};
    for (const auto& each : cases) {
        DailyRewardSave::SetCoinCount(each.coins);
        EXPECT_EQ(SkinShopWindow::HaveEnoughCoinToUpgrade(), each.badge) << each.coins;
    }
}

TEST_F(SkinShopTest, TheFirstOpeningForgetsSkinsOfEarlierVersionsButNotTheChoice) {
    // Written without RESET_KEY, as a player would have them who has not yet opened this shop.
    Prefs::SetInt("skinsaw2", 1);
    Prefs::SetInt("Saw", 2);
    const Ref<SkinShopWindow> shop = Open(0);
    EXPECT_FALSE(Prefs::HasKey("skinsaw2"));
    EXPECT_EQ(Prefs::GetInt("Saw"), 2);
    // Asks for the button's own flag, so a hidden parent cannot make this pass. The first saw has
    // nothing to pay.
    EXPECT_TRUE(Cell(shop, "saw1")->coinBg->node->IsActiveSelf() == false);
}

// A cell's picture is drawn within a few frames of its tab showing, and a hidden tab's wait for it.
TEST_F(SkinShopTest, ACellsPictureIsDrawnWithinAFewFramesOfItsTabShowing) {
    StartPictures();
    const Ref<SkinShopWindow> shop = Open(0);
    const auto drawn = [&](const std::string& word) {
        int count = 0;
        for (int number = 1; number <= SkinShopWindow::SKIN_COUNT; ++number)
            count += Cell(shop, word + std::to_string(number))->icon->sprite->texture->IsReadyToShow();
        return count;
    };
    // As a phone draws them: every frame.
    const auto drawFrames = [](int count) {
        for (int frame = 0; frame < count; ++frame) Frame::Advance(1 / 60.0f, Frame::Draw::Yes);
    };
    constexpr int FEW_FRAMES = 3;
    drawFrames(1);
    // After one frame some pictures are ready but not the whole tab: the work is spread over
    // frames.
    EXPECT_GT(drawn("saw"), 0);
    EXPECT_LT(drawn("saw"), SkinShopWindow::SKIN_COUNT);
    // One frame has been drawn already, which makes three in all.
    drawFrames(FEW_FRAMES - 1);
    EXPECT_EQ(drawn("saw"), SkinShopWindow::SKIN_COUNT);
    // The hammers are on a hidden tab, so none may be drawn before the tap below.
    EXPECT_EQ(drawn("hammer"), 0);
    Tap(shop->titleButtons[2]->node);
    drawFrames(FEW_FRAMES);
    EXPECT_EQ(drawn("hammer"), SkinShopWindow::SKIN_COUNT);
}

TEST_F(SkinShopTest, EachSkinShowsItsOwnModel) {
    StartPictures();
    const Ref<SkinShopWindow> shop = Open(500);
    TakePicture("skin_shop");
    ASSERT_EQ(shop->titleButtons.size(), 3u);
    Tap(shop->titleButtons[2]->node);
    RunSeconds(0.5f);
    TakePicture("skin_shop_hammers");
    EXPECT_TRUE(shop->contents[2]->IsActive());
    for (const char* name : {"saw1", "saw2", "saw6", "grinder3", "hammer1", "hammer5"}) {
        const Ref<SkinItem> cell = Cell(shop, name);
        ASSERT_TRUE(cell->icon->sprite) << name;
        const Texture& picture = *cell->icon->sprite->texture;
        // Looks at every eighth pixel in both directions, so each hit stands for a block of 64.
        // More than 40 hits mean roughly 2600 opaque pixels, enough to rule out an empty picture
        // or a few stray dots.
        int solid = 0;
        for (int y = 0; y < picture.Height(); y += 8) {
            for (int x = 0; x < picture.Width(); x += 8) solid += picture.GetPixel(x, y).a > 0.5f;
        }
        EXPECT_GT(solid, 40) << name;
    }
}

// Every tool's model, through half a turn in the preview: none of it leaves the picture, and at its largest
// it spans most of the width of the frame about the picture or, for a compact tool, of its height.
TEST_F(SkinShopTest, EachPreviewStaysInItsPictureAndFillsItsFrame) {
    StartPictures();
    const Ref<SkinShopWindow> shop = Open(0);
    // The picture's part of its frame in each direction. It turns a size measured in the picture
    // into one measured in the frame.
    const Vec2 share =
        UiRect::Of(shop->preview->node)->Size() / UiRect::Of(shop->preview->node->Parent())->Size();
    constexpr int SAMPLES = 6;
    for (const std::string& word : SkinShopWindow::ToolWords()) {
        for (int number = 1; number <= SkinShopWindow::SKIN_COUNT; ++number) {
            const std::string name = word + std::to_string(number);
            SCOPED_TRACE(name);
            // The preview keeps turning while time runs, so the wait below also moves the angle at
            // which sampling starts.
            shop->ShowModel(name, false);
            RunSeconds(0.4f);
            float largest = 0;
            bool touches = false;
            for (int sample = 0; sample < SAMPLES; ++sample) {
                // Half a turn is PI radians, so each of the six steps turns the model by 30
                // degrees.
                RunSeconds(PI / SkinShopWindow::TURN_RADIANS_PER_SECOND / SAMPLES);
                TakePicture(sample == 0 ? "skin_preview_" + name : "");
                const Texture& picture = *shop->preview->texture;
                const std::vector<Color> pixels = picture.GetPixels();
                const int w = picture.Width(), h = picture.Height();
                // An inside-out box that the first visible pixel sets right. If nothing is drawn,
                // the width comes out as -w and cannot raise largest, so an empty preview fails
                // the size check.
                int left = w, right = -1, bottom = h, top = -1;
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        // Nearly transparent pixels count as background, so faint edges do not
                        // widen the box.
                        if (pixels[size_t(y) * size_t(w) + size_t(x)].a < 0.1f) continue;
                        left = std::min(left, x);
                        right = std::max(right, x);
                        bottom = std::min(bottom, y);
                        top = std::max(top, y);
                        // A visible pixel in the outermost row or column is taken as a sign that
                        // the model is cut off there. One such pixel at one angle is enough to
                        // fail.
                        touches = touches || x == 0 || y == 0 || x == w - 1 || y == h - 1;
                    }
                }
                // Keeps the best of both directions over the six angles. With a share of 0.8 and a
                // model 320 pixels wide in a picture of 400, the width gives 0.8 * 0.8 = 0.64,
                // which passes.
                largest = std::max({largest, share.x * float(right - left + 1) / float(w),
                                    share.y * float(top - bottom + 1) / float(h)});
            }
            EXPECT_FALSE(touches);
            EXPECT_GT(largest, 0.6f);
        }
    }
}

// From the tap on the shop button to the customer window standing alone again, through a purchase, exactly
// one coin counter shows in every frame, and the one that stays shows the balance left.
TEST_F(SkinShopTest, OneCoinCounterShowsAtATimeWhileTheShopOpensStandsAndCloses) {
    DailyRewardSave::SetCoinCount(400);
    LoadMain(4);
    RunSeconds(1.2f);
    // Start values that the first count must replace: if no frame were counted, the checks for
    // exactly 1 at the end would fail.
    int most = 0, fewest = 2;
    const auto count = [&] {
        int shown = 0;
        for (Ref<CoinAssetBar> counter : Scenes::FindAll<CoinAssetBar>()) shown += counter->node->IsShown();
        most = std::max(most, shown);
        fewest = std::min(fewest, shown);
        // Never reports success, so RunUntil goes on for the full time and returns false; the
        // EXPECT_FALSE around it confirms that.
        return false;
    };
    Main<CustomerWindow>()->OnSkinShop();
    EXPECT_FALSE(RunUntil(count, 0.6f));
    const Ref<SkinShopWindow> shop = Scenes::Find<SkinShopWindow>();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->node->GetInChildren<CoinAssetBar>()) << "the shop's own counter stands open with it";
    // Spends all 400 coins while the shop's counter is showing, so the counter that stays at the
    // end has to show the new balance and not the one it began with.
    Cell(shop, "saw2")->UnlockButtonClicked();
    EXPECT_FALSE(RunUntil(count, 0.6f));
    shop->OnBack();
    EXPECT_FALSE(RunUntil(count, 1.2f));
    EXPECT_FALSE(Scenes::Find<SkinShopWindow>());
    // Together the two checks mean that each count found exactly one counter, with no gap and no
    // overlap as the windows changed over.
    EXPECT_EQ(most, 1);
    EXPECT_EQ(fewest, 1);
    const Ref<CoinAssetBar> left = Main<CustomerWindow>()->node->GetInChildren<CoinAssetBar>();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->m_content->text, "0");
}

}  // namespace
}  // namespace bauble
