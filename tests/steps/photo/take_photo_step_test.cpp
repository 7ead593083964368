/*
 * Plays a level's ending up to the result window and checks what follows from each choice there:
 * the coins paid, the ads shown, the jewel handed to the customer, the album photo and the move to
 * the next day. OpenResult stops as soon as the window exists and OpenButtons goes on until Next
 * and the double coins button have come; Replay comes later still, so tests that need it wait
 * longer. Most checks then run the game until the level reports the photo as ended, and read saved
 * coins, preferences and the scripted SDK's record of calls.
 */
#include "content/shell/sound.h"
#include "content/steps/assembly/holders_and_gems.h"
#include "platform/storage/files.h"
#include "platform/ui/curved_text.h"
#include "platform/ui/mask.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/customers/customers_manager.h"
#include "progression/customers/jewel_pos.h"
#include "shell/utilities/texture_asset_utils.h"
#include "steps/assembly/tray_item.h"
#include "steps/signature/signature_step.h"
#include "support/ending_level.h"
#include "support/pictures.h"

namespace bauble {
namespace {

// The level played is passed to OpenResult and OpenButtons, whose parameter hides the member of
// the same name. A test that asks Finished has to keep the member equal to the level it plays.
class TakePhotoStepTest : public EndingTest {
protected:
    TakePhotoStepTest() {
        SoundFacade();
        RunFrames();
    }

    // Plays the ending up to the result window.
    Ref<TakePhotoWindow> OpenResult(int level, int score) {
        StartEnding(level, score);
        // An EXPECT, because a fatal assertion cannot be used in a function that returns a value.
        // If the window does not come within the limit, the result is null.
        EXPECT_TRUE(RunUntil([] { return bool(Scenes::Find<TakePhotoWindow>()); }, 5));
        return Scenes::Find<TakePhotoWindow>();
    }

    // Until the buttons have come.
    Ref<TakePhotoWindow> OpenButtons(int level, int score) {
        const Ref<TakePhotoWindow> window = OpenResult(level, score);
        RunSeconds(TakePhotoWindow::NEXT_DELAY + 0.1f);
        return window;
    }

    // The level has reported its end and the flow has moved on to the next day.
    bool Finished() const { return Prefs::GetInt("Level") > level; }

    // Keeps the order of the calls and drops everything but interstitials and rewarded ads, so
    // other reports to the SDK do not disturb the comparisons.
    std::vector<std::string> Ads() const {
        std::vector<std::string> ads;
        for (const std::string& each : sdk.History()) {
            if (each.starts_with("interstitial") || each.starts_with("rewarded")) ads.push_back(each);
        }
        return ads;
    }

    // The level that Finished compares with the saved one. Tests that play level 0 leave it as it
    // is.
    int level = 0;
};

// How full the bar shows.
float Fill(Ref<ProgressBar> bar) {
    // Turns the width of the bar's image back into a share of its range. With limits of 20 and
    // 220, for example, a width of 120 gives 0.5.
    return InverseLerp(bar->_minWidthValue, bar->_maxWidthValue,
                       bar->progressImageRectTransform->SizeDelta().x);
}

// A save may hold any level: the reward, and twice it, stay balances.
TEST(TakePhotoRewardTest, TheRewardOfAnyLevelIsABalanceThatCanBeDoubled) {
    struct Case {
        int stars, level, coins;
    };
    // Three stars at level 4 earn 320, an ordinary reward. The huge levels stop at MOST_COINS and
    // the negative ones at 0; the two int limits are there because a reward that grows with the
    // level would overflow plain int arithmetic on them.
    for (const Case& each : {Case{3, 4, 320}, Case{3, 1'000'000'000, TakePhotoWindow::MOST_COINS},
                             Case{1, std::numeric_limits<int>::max(), TakePhotoWindow::MOST_COINS},
                             Case{2, -1'000'000, 0}, Case{1, std::numeric_limits<int>::min(), 0}}) {
        EXPECT_EQ(TakePhotoWindow::calcCoin(each.stars, each.level), each.coins) << each.level;
    }
}

TEST_F(TakePhotoStepTest, EachScoreGivesItsStarsAndCoinsAndNextPaysThemAndEndsTheLevel) {
    struct Case {
        int score, stars, coins;
        bool replay;
    };
    // On the second day, L = 1; each at both ends of the frame rates.
    for (const Case& each : {Case{0, 1, 110, true}, Case{1, 2, 170, true}, Case{2, 3, 230, false},
                             Case{0, 1, 110, true}, Case{1, 2, 170, true}, Case{2, 3, 230, false}}) {
        // Switches between 20 and 144 frames per second on every pass. The three scores are an odd
        // number, so the second round gives each score the rate that it did not have in the first.
        frameSeconds = frameSeconds == 1 / 20.f ? 1 / 144.f : 1 / 20.f;
        SCOPED_TRACE(fmt::format("score {} at {:.0f} fps", each.score, 1 / frameSeconds));
        level = 1;
        // The balance is saved state that earlier passes have added to, so each pass starts from
        // zero and can compare it with its own reward alone.
        DailyRewardSave::SetCoinCount(0);
        const Ref<TakePhotoWindow> window = OpenResult(level, each.score);
        EXPECT_EQ(window->gameScore, each.stars);
        EXPECT_EQ(window->getCoinCount->text, std::to_string(each.coins));
        EXPECT_EQ(window->doubleCoins->text, std::to_string(2 * each.coins));
        // The stars are counted by their own active flags, so for a score of 1 two of them must be
        // switched on. Only three stars set off the particles.
        EXPECT_EQ(std::ranges::count_if(window->stars, [](Ref<Node> star) { return star->IsActiveSelf(); }),
                  each.stars);
        EXPECT_EQ(window->win_partilce->IsPlaying(), each.stars == 3);
        EXPECT_FALSE(window->btn_next->IsActiveSelf());
        RunSeconds(TakePhotoWindow::NEXT_DELAY + 0.1f);
        EXPECT_TRUE(window->btn_next->IsActiveSelf());
        EXPECT_TRUE(window->m_RvButton->node->IsActiveSelf());
        EXPECT_FALSE(window->btn_replay->IsActiveSelf());
        // The 0.1 seconds already run past NEXT_DELAY carry over, so this ends 0.1 seconds after
        // REPLAY_DELAY. Three stars leave nothing to improve and bring no replay button.
        RunSeconds(TakePhotoWindow::REPLAY_DELAY - TakePhotoWindow::NEXT_DELAY);
        EXPECT_EQ(window->btn_replay->IsActiveSelf(), each.replay);

        Tap(window->btn_next);
        ASSERT_TRUE(RunUntil([&] { return Level()->photoEnded; }, 4));
        EXPECT_EQ(DailyRewardSave::CoinCount(), each.coins);
        // The customer wears a copy; the ring itself stays with the level.
        const Ref<Node> worn = CustomersManager::Instance()->jewel;
        // Fatal, because the checks below go through the pointer.
        ASSERT_TRUE(worn);
        EXPECT_NE(worn, Level()->photo->Target());
        EXPECT_TRUE(worn->IsChildOf(CustomersManager::Instance()->CurrentCustomer()->node));
        EXPECT_TRUE(Finished());
        EXPECT_THAT(Ads(), testing::ElementsAre("interstitial LevelEndInter"));
        // Empties the record, so that the next pass again finds exactly one interstitial.
        sdk.calls.clear();
    }
}

// A ring with every finish on it, as the engraving, the charms and the holder with its gem leave it.
void FinishEveryWay(Ref<Node> ring) {
    // The lettering and the charm hang under the ring's mesh node, while the holder hangs under
    // the ring itself and the gem under the holder. The copy has to follow all of these branches.
    const Ref<Node> model = ring->GetInChildren<MeshRenderer>()->node;
    const Ref<Node> lettering = Instantiate(Assets::LoadTemplate(SignatureStep::SIGNATURE_GO), model);
    for (Ref<CurvedText> text : lettering->GetAllInChildren<CurvedText>(Search::All)) text->text = "Mia";
    const Ref<Node> maskNode = lettering->Find("Canvas/mask");
    // The mask node loses its image and its mask is turned off, so the whole name shows. The test
    // of the copy checks that no mask is enabled again.
    maskNode->Get<Image>()->DestroyComponent();
    maskNode->Get<Mask>()->SetEnabled(false);
    lettering->SetActive(true);
    const Ref<Node> charm = Instantiate(Assets::LoadTemplate("part3"), model);
    charm->SetLocalPosition({0, workpieces::RING_INNER_RADIUS + 0.004f, 0});
    charm->SetActive(true);
    const Ref<Node> holder = Instantiate(Assets::LoadTemplate(assembly::HolderKey(1)), ring);
    holder->SetLocalPosition({0, workpieces::RING_INNER_RADIUS + 0.004f, 0});
    holder->SetActive(true);
    const Ref<Node> gem = Instantiate(Assets::LoadTemplate(assembly::GemKey(2)), holder);
    gem->SetActive(true);
}

TEST_F(TakePhotoStepTest, TheCustomersCopyCarriesTheNameTheCharmsTheHolderAndTheGem) {
    // Set before the ending starts, so that the ring already carries its finishes when it is
    // photographed and copied.
    EndingLevel::finish = FinishEveryWay;
    level = 1;
    const Ref<TakePhotoWindow> window = OpenButtons(level, 2);
    Tap(window->btn_next);
    ASSERT_TRUE(RunUntil([&] { return Level()->photoEnded; }, 4));
    const Ref<Node> worn = CustomersManager::Instance()->jewel;
    ASSERT_TRUE(worn);
    ASSERT_TRUE(worn->IsShown());

    const Ref<Pedestal> holder = worn->GetInChildren<Pedestal>();
    ASSERT_TRUE(holder);
    // Searched from the holder and not from the whole copy, which proves that the gem is still
    // attached to it.
    const Ref<Jewel> gem = holder->node->GetInChildren<Jewel>();
    ASSERT_TRUE(gem);
    EXPECT_TRUE(gem->CachedRenderer()->node->IsShown());
    std::vector<std::string> charms;
    for (Ref<BoxCollider> box : worn->GetAllInChildren<BoxCollider>()) {
        // Charms are told from other colliders by the start of their node's name. The match below
        // is by prefix too, so anything added to the name of an instance does no harm.
        if (box->node->name.starts_with("part")) charms.push_back(box->node->name);
    }
    EXPECT_THAT(charms, testing::ElementsAre(testing::StartsWith("part3")));
    const std::vector<Ref<CurvedText>> names = worn->GetAllInChildren<CurvedText>();
    // The count is checked first, since the loops over the names would pass without checking
    // anything if the list were empty.
    ASSERT_EQ(names.size(), 2u);
    for (Ref<CurvedText> name : names) EXPECT_EQ(name->text, "Mia");
    // Nothing hides a part of the name any more.
    for (Ref<Mask> mask : worn->GetAllInChildren<Mask>()) EXPECT_FALSE(mask->IsEnabled());

    // Every part of it is drawn by the camera that shows the customer.
    const Ref<Camera> camera = Camera::Main();
    // The customer's camera draws only the layers in its culling mask, so a part left on another
    // layer would be there but not seen.
    for (Ref<MeshRenderer> renderer : worn->GetAllInChildren<MeshRenderer>()) {
        EXPECT_TRUE(camera->cullingMask.Has(renderer->node->layer)) << renderer->node->name;
    }
    for (Ref<CurvedText> name : names) EXPECT_TRUE(camera->cullingMask.Has(name->node->layer));
}

// Goes through the ways a rewarded ad can turn out. An ad that plays, at once or late, pays twice
// the reward; one that fails or is absent pays nothing and leaves the choice open.
TEST_F(TakePhotoStepTest, DoubleCoinsPaysTwiceWithAnAdAndAFailedAdLeavesEveryButton) {
    using Ads = ScriptedSdk::Ads;
    struct Case {
        Ads ads;
        // Of the reward, once the double coins button has been tapped if it could be.
        int paid;
    };
    for (const Case& each :
         {Case{Ads::Local, 2}, Case{Ads::Slow, 2}, Case{Ads::Failing, 0}, Case{Ads::Absent, 0}}) {
        SCOPED_TRACE(int(each.ads));
        sdk.SetAds(each.ads);
        DailyRewardSave::SetCoinCount(0);
        const Ref<TakePhotoWindow> window = OpenButtons(0, 1);
        const int reward = window->coins;
        // Without an ad to show, the button cannot be pressed, so that case skips the tap and goes
        // straight to the checks of an open choice.
        EXPECT_EQ(window->m_RvButton->IsInteractable(), each.ads != Ads::Absent);
        if (each.ads != Ads::Absent) Tap(window->m_RvButton->node);
        if (each.paid > 0) {
            ASSERT_TRUE(RunUntil([&] { return Level()->photoEnded; }, 5));
            EXPECT_EQ(DailyRewardSave::CoinCount(), each.paid * reward);
            // The level has ended with the doubled reward, so the checks of an open choice do not
            // apply.
            continue;
        }
        // Long enough for a slow ad and the flight of the coins together, so a late payment would
        // show up in the balance.
        RunSeconds(ScriptedSdk::SLOW_AD_DELAY + TakePhotoWindow::FLY_SECONDS);
        EXPECT_EQ(DailyRewardSave::CoinCount(), 0);
        // Nothing was chosen: every button answers, and Next still pays once.
        EXPECT_FALSE(window->IsLocked());
        EXPECT_TRUE(window->btn_next->Get<Button>()->IsInteractable());
        EXPECT_TRUE(window->btn_replay->Get<Button>()->IsInteractable());
        // An ad that becomes ready afterwards must bring the double coins button back, also where
        // there was none at first.
        sdk.SetRewardedReady(true);
        EXPECT_TRUE(window->m_RvButton->IsInteractable());
        // The balance is zero up to here, so a final balance of one reward shows that the failed
        // attempt neither paid nor kept Next from paying.
        Tap(window->btn_next);
        ASSERT_TRUE(RunUntil([&] { return Level()->photoEnded; }, 5));
        EXPECT_EQ(DailyRewardSave::CoinCount(), reward);
    }
}

// A slow ad leaves time to press other things after the first choice. Next has to win: one reward,
// one interstitial, no replay.
TEST_F(TakePhotoStepTest, TheFirstChoiceLocksAllThreeWhileItsAdPlays) {
    sdk.SetAds(ScriptedSdk::Ads::Slow);
    DailyRewardSave::SetCoinCount(0);
    const Ref<TakePhotoWindow> window = OpenButtons(0, 0);
    RunSeconds(TakePhotoWindow::REPLAY_DELAY);
    const int reward = window->coins;
    Tap(window->btn_next);
    // The ad is on: whatever else is pressed now, by hand or twice, is the same choice.
    for (Ref<Node> button : {window->btn_next, window->btn_replay, window->m_RvButton->node})
        EXPECT_FALSE(button->Get<Button>()->IsInteractable());
    // An ad going away and coming back normally turns the double coins button on again, but must
    // not do so once a choice is made.
    sdk.SetRewardedReady(false);
    sdk.SetRewardedReady(true);
    EXPECT_FALSE(window->m_RvButton->IsInteractable());
    // The handlers are called directly, past the disabled buttons, so the window's own lock has to
    // turn them away.
    window->OnNextButtonClicked();
    window->OnRvButtonClicked();
    window->OnReplay();
    ASSERT_TRUE(RunUntil([&] { return Level()->photoEnded; }, 5));
    EXPECT_EQ(DailyRewardSave::CoinCount(), reward);
    EXPECT_THAT(Ads(), testing::ElementsAre("interstitial LevelEndInter"));
    EXPECT_FALSE(CustomersManager::Instance()->isReplayGame);
    EXPECT_TRUE(Finished());
}

// The reward is written down as owed before the coins have arrived, and whichever comes first, the
// next start or the end of the flight, pays it and clears the debt.
TEST_F(TakePhotoStepTest, CoinsStillInFlightWhenTheGameClosesArePaidOnceAtTheNextStart) {
    DailyRewardSave::SetCoinCount(0);
    const Ref<TakePhotoWindow> window = OpenButtons(0, 0);
    RunSeconds(TakePhotoWindow::REPLAY_DELAY);
    const int reward = window->coins;
    Tap(window->btn_next);
    // Two frames are enough for the tap to record the debt, but not for the coins to land.
    RunFrames(2);
    EXPECT_EQ(DailyRewardSave::CoinCount(), 0);
    EXPECT_EQ(Prefs::GetInt(DailyRewardSave::OWED_KEY), reward);
    // As the next start does.
    DailyRewardSave::GetInstance().Init();
    EXPECT_EQ(DailyRewardSave::CoinCount(), reward);
    ASSERT_TRUE(RunUntil([&] { return Level()->photoEnded; }, 5));
    EXPECT_EQ(DailyRewardSave::CoinCount(), reward);
    EXPECT_EQ(Prefs::GetInt(DailyRewardSave::OWED_KEY), 0);
}

// Replay shows its own interstitial and still reports the mission as complete, but the saved
// level, the balance and the customer stay as they were.
TEST_F(TakePhotoStepTest, ReplayPlaysTheLevelAgainWithItsScoreAndPaysNothing) {
    level = 1;
    DailyRewardSave::SetCoinCount(0);
    const Ref<TakePhotoWindow> window = OpenButtons(level, 1);
    RunSeconds(TakePhotoWindow::REPLAY_DELAY);
    // The name is kept before the tap, because the level that starts again brings up its customer
    // anew.
    const std::string customer = CustomersManager::Instance()->CurrentCustomer()->node->name;
    Tap(window->btn_replay);
    EXPECT_TRUE(CustomersManager::Instance()->isReplayGame);
    EXPECT_THAT(Ads(), testing::ElementsAre("interstitial ReplayLevel"));
    const std::vector<SdkCall> reports = sdk.CallsOf("missionComplete");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(std::get<std::string>(reports[0].params.at("missionStartedType")), "new");
    // The same day again, with the same customer, and no jewel went to her.
    ASSERT_TRUE(RunUntil([] { return bool(Main<CustomerWindow>()); }, 3));
    EXPECT_FALSE(Finished());
    EXPECT_EQ(DailyRewardSave::CoinCount(), 0);
    EXPECT_FALSE(CustomersManager::Instance()->jewel);
    EXPECT_EQ(CustomersManager::Instance()->CurrentCustomer()->node->name, customer);
}

// The hand-over fails inside the step, which logs it and goes on; the player must not be stuck on
// the result window because of it.
TEST_F(TakePhotoStepTest, AJewelThatCannotBeHandedOverIsLoggedAndTheLevelStillFinishes) {
    level = 1;
    const Ref<TakePhotoWindow> window = OpenButtons(level, 2);
    // She has nowhere to wear it.
    CustomersManager::Instance()->CurrentCustomer()->node->GetInChildren<JewelPos>()->node->Destroy();
    RunFrames();
    Tap(window->btn_next);
    ASSERT_TRUE(RunUntil([&] { return Level()->photoEnded; }, 4));
    EXPECT_TRUE(std::ranges::any_of(logLines, [](const std::string& line) {
        return line.find(TakePhotoStep::HAND_OVER_FAILED) != std::string::npos;
    }));
    EXPECT_TRUE(Finished());
}

TEST_F(TakePhotoStepTest, APhotoThatCannotBeWrittenIsLoggedAndTheLevelStillFinishes) {
    // A file where the album's folder should be.
    Files::Write(Files::DataFolder() / TextureAssetUtils::SHELL_KIT_PATH, "not a folder");
    const Ref<TakePhotoWindow> window = OpenButtons(0, 2);
    // The writes have to be through before the missing file and the log line mean anything.
    Files::FinishWrites();
    EXPECT_FALSE(Files::Exists(TextureAssetUtils::GetTexturePath("0")));
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Cannot create")));
    Tap(window->btn_next);
    ASSERT_TRUE(RunUntil([&] { return Level()->photoEnded; }, 4));
    EXPECT_TRUE(Finished());
}

// The album photo of the level, and the box of what is not clear in it.
struct Album {
    // Null when the album holds no file for the level or the file cannot be decoded, so tests
    // assert it before they use the rest.
    Asset<Texture> photo;
    glm::ivec2 low, high;
    // Counts nearly solid pixels only. If it is zero, the box may still have its starting values,
    // so tests check it before the box.
    int opaque = 0;
};

Album ReadAlbum(int level) {
    const std::optional<std::string> png =
        Files::Read(TextureAssetUtils::GetTexturePath(std::to_string(level)));
    if (!png) return {};
    Album album{Texture::DecodePng({reinterpret_cast<const uint8_t*>(png->data()), png->size()}), {}, {}};
    if (!album.photo) return album;
    // The box starts inside out, with low at 512 and high at -1 for a photo 512 wide, so the first
    // visible pixel sets both corners. A wholly clear photo keeps low above high.
    album.low = glm::ivec2(album.photo->Width());
    album.high = glm::ivec2(-1);
    for (int y = 0; y < album.photo->Height(); ++y) {
        for (int x = 0; x < album.photo->Width(); ++x) {
            const float alpha = album.photo->GetPixel(x, y).a;
            // In 8-bit alpha, values up to 5 count as clear and those from 250 up as opaque. Soft
            // edges in between widen the box but are not counted.
            if (alpha < 0.02f) continue;
            album.low = glm::min(album.low, glm::ivec2(x, y));
            album.high = glm::max(album.high, glm::ivec2(x, y));
            album.opaque += alpha > 0.98f;
        }
    }
    return album;
}

// Whole and in the middle: clear of every edge.
void ExpectWholeInTheMiddle(const Album& album) {
    // For a photo of 512 pixels a side, whose last index is 511, these limits leave at least 17
    // clear pixels at every edge: 0 to 16 and 495 to 511.
    EXPECT_GT(album.low.x, 16);
    EXPECT_GT(album.low.y, 16);
    EXPECT_LT(album.high.x, 495);
    EXPECT_LT(album.high.y, 495);
    // The middle of 0 to 511 is 255.5. A box from 100 to 400 has its middle at 250, which is 5.5
    // off and well within the 26 allowed.
    EXPECT_NEAR((album.low.x + album.high.x) / 2.f, 255.5f, 26);
    EXPECT_NEAR((album.low.y + album.high.y) / 2.f, 255.5f, 26);
}

// The ground is checked at the four corners, where the alpha must be exactly zero and not merely
// faint, and the framing by the box of visible pixels.
TEST_F(TakePhotoStepTest, TheAlbumPhotoIsTheJewelAloneWellFramedOnAClearGround) {
    StartPictures();
    OpenResult(0, 2);
    const Album album = ReadAlbum(0);
    ASSERT_TRUE(album.photo);
    SavePicture(*album.photo, "album_0");
    ASSERT_EQ(album.photo->Size(), Vec2(TakePhotoStep::PHOTO_SIZE));
    for (const glm::ivec2& corner :
         {glm::ivec2(0, 0), glm::ivec2(511, 0), glm::ivec2(0, 511), glm::ivec2(511, 511)})
        EXPECT_EQ(album.photo->GetPixel(corner.x, corner.y).a, 0);
    ASSERT_GT(album.opaque, 0);
    ExpectWholeInTheMiddle(album);
    // Large: the ring's height most of the picture's.
    EXPECT_GT(album.high.y - album.low.y + 1, 0.6f * album.photo->Height());
}

TEST_F(TakePhotoStepTest, AHolderAndItsGemOnTopOfTheRingAreInTheAlbumPhotoWhole) {
    StartPictures();
    EndingLevel::finish = [](Ref<Node> ring) {
        const Ref<Node> holder = Instantiate(Assets::LoadTemplate(assembly::HolderKey(0)), ring);
        const Bounds band = ring->GetInChildren<MeshRenderer>()->WorldBounds();
        // Sits a millimetre into the top of the band's world bounds, so the holder rises above the
        // ring and the framing has to take in more than the band.
        holder->SetPosition({band.Center().x, band.max.y - 0.001f, band.Center().z});
        holder->SetActive(true);
        Instantiate(Assets::LoadTemplate(assembly::GemKey(0)), holder)->SetActive(true);
    };
    OpenResult(0, 2);
    const Album album = ReadAlbum(0);
    ASSERT_TRUE(album.photo);
    SavePicture(*album.photo, "album_holder");
    ASSERT_GT(album.opaque, 0);
    ExpectWholeInTheMiddle(album);
}

TEST_F(TakePhotoStepTest, TheUnlockBarFillsFromTheLastUnlockAndIsFullWhenTheUnlockIsNoLaterThanItsStart) {
    constexpr int LEVEL = 1;
    const Ref<TakePhotoWindow> first = OpenResult(LEVEL, 2);
    const int unlockLevel = State().GetNextUnlockDescr(LEVEL).front()->UnlockLevel;
    const int from = State().GetNextUnlockFromLevel();
    const float span = static_cast<float>(unlockLevel - from);
    // A span above one keeps the divisions below away from zero and leaves the bar room to move by
    // one level without going from empty to full.
    ASSERT_GT(span, 1);
    // The bar opens at the progress of the level before and fills to this one after UNLOCK_DELAY.
    // With a start of 0 and an unlock at level 4 it would go from 0 to 0.25.
    EXPECT_NEAR(Fill(first->unlockProgressBar), (LEVEL - 1 - from) / span, 1e-4f);
    RunSeconds(TakePhotoWindow::UNLOCK_DELAY + 1);
    EXPECT_NEAR(Fill(first->unlockProgressBar), std::min(1.f, (LEVEL - from) / span), 1e-4f);

    // A replay of the level that has moved the bar's start on.
    State().SetNextUnlockFromLevel(unlockLevel);
    const Ref<TakePhotoWindow> window = OpenResult(LEVEL, 2);
    EXPECT_EQ(Fill(window->unlockProgressBar), 1);
    RunSeconds(TakePhotoWindow::UNLOCK_DELAY + 1);
    EXPECT_EQ(Fill(window->unlockProgressBar), 1);
    EXPECT_EQ(State().GetNextUnlockFromLevel(), unlockLevel);
}

// Takes the lowest and the highest score, since they differ in stars and in the replay button, and
// lays the same open window out again on a tall, a medium and a wide screen.
TEST_F(TakePhotoStepTest, TheResultFitsEveryScreen) {
    for (int score : {0, 2}) {
        StartPictures();
        const Ref<TakePhotoWindow> window = OpenResult(1, score);
        RunSeconds(0.6f);
        // Taken before REPLAY_DELAY has run, to catch the window while its parts are still coming
        // in.
        TakePicture(fmt::format("result_{}_arriving", score));
        RunSeconds(TakePhotoWindow::REPLAY_DELAY);
        const auto box = [](Ref<Node> node) { return UiRect::Of(node)->ScreenRect(); };
        std::vector<float> gaps;
        for (auto [width, height] : {std::pair{540, 1260}, {540, 960}, {720, 960}}) {
            SCOPED_TRACE(fmt::format("{}x{}", width, height));
            StartPictures(width, height);
            TakePicture(fmt::format("result_{}_{}x{}", score, width, height));
            // Every control can be reached.
            for (Ref<Node> button : {window->btn_next, window->m_RvButton->node}) {
                // Screen y grows upwards here, so a lower edge of at least 0 means that the button
                // does not hang off the bottom.
                EXPECT_GE(box(button).min.y, 0);
                EXPECT_LE(box(button).max.x, width);
            }
            // The card, from its stars down to its coins, keeps clear of the coin counter above it and of
            // the buttons below, and keeps the print as near the next unlock, for its size, on every shape.
            const Rect print = box(window->photo->node);
            const Rect unlock = box(window->unlockProgressBar->node);
            const Rect coins = box(window->getCoinCount->node->Parent());
            EXPECT_LT(box(window->stars[1]).max.y, box(window->m_FlyTarget->node).min.y);
            EXPECT_GT(coins.min.y, box(window->m_RvButton->node).max.y);
            EXPECT_GT(print.min.y, unlock.max.y);
            // The gap is kept as a share of the print's height, because the print itself changes
            // size with the screen: 20 pixels under a print of 400 and 10 under one of 200 both
            // give 0.05.
            gaps.push_back((print.min.y - unlock.max.y) / print.Size().y);
        }
        // The medium screen is the yardstick for the other two, whose gaps may differ from it by
        // two hundredths of the print's height.
        EXPECT_NEAR(gaps[0], gaps[1], 0.02f);
        EXPECT_NEAR(gaps[2], gaps[1], 0.02f);
        // Goes back to the default screen before the tap, so the picture of the coins being paid
        // has the same size as the one of the arrival.
        StartPictures();
        Tap(window->btn_next);
        RunSeconds(0.7f);
        TakePicture(fmt::format("result_{}_paying", score));
    }
}

}  // namespace
}  // namespace bauble
