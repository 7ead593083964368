// Two days of the real game, judging every screen that a player knows once it has settled: on phones with a
// notch at the top, a rounded bottom and a banner, and on a device whose language has no table.
#include <set>

#include "platform/storage/files.h"
#include "shell/localisation/language_settings.h"
#include "shell/localisation/localization_elements.h"

#include "platform/device/device.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "playthrough/playthrough.h"
#include "shell/windows/ui_canvas_window.h"
#include "support/fresh_game.h"
#include "support/temporary_folder.h"

namespace bauble::playthrough {
namespace {

constexpr float NOTCH = 0.045f;
constexpr float CHIN = 0.02f;
constexpr int BANNER = 84;
// Windows come in with a short animation; a screen is judged once it has stood this long.
constexpr float SETTLED_SECONDS = 0.8f;

// Drawn: on an overlay canvas, active, and neither transparent nor faded out.
bool Shows(const Graphic& graphic) {
    const Ref<Canvas> canvas = Canvas::RootOf(graphic.node);
    if (!canvas || canvas->mode == Canvas::Mode::World) return false;
    if (!graphic.IsActiveAndEnabled() || graphic.color.a * graphic.tint.a <= 0.01f) return false;
    for (Ref<Node> each = graphic.node; each; each = each->Parent()) {
        const Ref<CanvasGroup> group = each->Get<CanvasGroup>();
        if (group && group->IsEnabled() && group->alpha <= 0.01f) return false;
    }
    return true;
}

// Plays the run and judges each new screen once it has settled.
void PlayJudging(Playthrough& run, const std::function<void(const std::string& part)>& judge) {
    Ref<Node> screen;
    run.onTurn = [&](const std::string& part, Ref<Node> shown) {
        if (shown == screen) return;
        screen = shown;
        run.Wait(SETTLED_SECONDS);
        judge(part);
    };
    EXPECT_EQ(run.Play(), 0) << run.Failure();
}

// The screens of the two days, each of which must have been judged.
constexpr const char* SCREENS[] = {"workpiece choice", "cut window",      "grind window",   "result window",
                                   "unlock panel",     "customer window", "mechanic choice"};

class SafeAreaPlaythroughTest : public testing::TestWithParam<Vec2>, protected FreshGame {
protected:
    // Notes each fault of a node once.
    void check(bool ok, const std::string& part, Ref<Node> node, const std::string& what) {
        if (!ok && reported.insert(part + node->Path()).second)
            ADD_FAILURE() << part << ": " << node->Path() << " " << what;
    }

    void judge(const std::string& part) {
        const Rect safe = Device::SafeArea();
        const float bottom = std::max<float>(safe.min.y, BANNER);
        const Rect content = UICanvasWindow::Instance()->content->ScreenRect();
        for (Ref<Text> text : Scenes::FindAll<Text>()) {
            if (text->text.empty() || !Shows(*text)) continue;
            const Rect box = text->GetRect()->ScreenRect();
            check(box.max.y <= safe.max.y + 1 && box.min.y >= bottom - 1, part, text->node,
                  fmt::format("\"{}\" reaches {}..{}", text->text, box.min.y, box.max.y));
        }
        for (Ref<Button> button : Scenes::FindAll<Button>()) {
            if (!button->IsActiveAndEnabled()) continue;
            const Ref<Graphic> face = button->node->Get<Graphic>();
            if (face && !Shows(*face)) continue;
            const Rect box = UiRect::Of(button->node)->ScreenRect();
            check(box.max.y <= safe.max.y + 1 && box.min.y >= bottom - 1, part, button->node,
                  fmt::format("reaches {}..{}", box.min.y, box.max.y));
        }
        // A picture stretched over the whole of the content is a background, and reaches the screen's edges.
        for (Ref<Image> image : Scenes::FindAll<Image>()) {
            const Ref<UiRect> rect = image->GetRect();
            if (!Shows(*image) || rect->AnchorMin() != Vec2(0) || rect->AnchorMax() != Vec2(1)) continue;
            const Rect box = rect->ScreenRect();
            const bool background = box.min.x <= content.min.x + 1 && box.max.x >= content.max.x - 1 &&
                                    box.min.y <= content.min.y + 1 && box.max.y >= content.max.y - 1;
            if (!background) continue;
            ++backgrounds;
            check(box.min.x <= 0 && box.min.y <= 0 && box.max.x >= Screen::Width() &&
                      box.max.y >= Screen::Height(),
                  part, image->node,
                  fmt::format("covers only {},{}..{},{}", box.min.x, box.min.y, box.max.x, box.max.y));
        }
        judged.insert(part);
    }

    TemporaryFolder data;
    std::set<std::string> reported;
    std::set<std::string> judged;
    int backgrounds = 0;
};

TEST_P(SafeAreaPlaythroughTest, EveryScreenStaysClearOfTheNotchAndTheBanner) {
    const Vec2 size = GetParam();
    Options options{.data = data.path, .days = 2, .width = int(size.x), .height = int(size.y)};
    if (const char* shots = std::getenv("BAUBLE_SHOTS"))
        options.shots = fmt::format("{}/safe_area_playthrough_{}x{}", shots, size.x, size.y);
    Playthrough run(options);
    Device::SetSafeInsets({0, std::round(CHIN * size.y)}, {0, std::round(NOTCH * size.y)});
    run.Sdk().bannerHeight = BANNER;

    PlayJudging(run, [this](const std::string& part) { judge(part); });
    Device::SetSafeInsets({}, {});
    for (const char* part : SCREENS) EXPECT_TRUE(judged.contains(part)) << part;
    EXPECT_GT(backgrounds, 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, SafeAreaPlaythroughTest,
                         testing::Values(Vec2(540, 1260), Vec2(540, 960), Vec2(720, 960)),
                         [](const testing::TestParamInfo<Vec2>& size) {
                             return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

// The device speaks French, for which there is no table, and the saved language is either unset or nonsense:
// every fixed label on every screen reads in English.
class ForeignPlaythroughTest : public testing::TestWithParam<const char*>, protected FreshGame {
protected:
    TemporaryFolder data;
};

TEST_P(ForeignPlaythroughTest, EveryScreenReadsInEnglish) {
    const std::string saved = GetParam();
    if (!saved.empty()) {
        ASSERT_TRUE(Files::Write(data.path / "prefs.json",
                                 fmt::format(R"({{"{}":"{}"}})", LanguageSettings::SAVEKEY, saved)));
    }
    Device::SetLanguage(SystemLanguage::French);
    Options options{.data = data.path, .days = 2};
    if (const char* shots = std::getenv("BAUBLE_SHOTS"))
        options.shots = fmt::format("{}/foreign_playthrough_{}", shots, saved.empty() ? "unsaved" : saved);
    Playthrough run(options);
    std::set<std::string> judged;
    std::set<std::string> reported;
    int read = 0;
    PlayJudging(run, [&](const std::string& part) {
        EXPECT_EQ(LanguageSettings::Language(), SystemLanguage::French);
        for (Ref<Localization_View_Text> label : Scenes::FindAll<Localization_View_Text>()) {
            const Ref<Text> text = label->node->Get<Text>();
            if (label->LocalizationKey.empty() || !text || !Shows(*text)) continue;
            ++read;
            if (text->text != label->LocalizationKey && reported.insert(label->node->Path()).second)
                ADD_FAILURE() << part << ": " << label->node->Path() << " reads \"" << text->text << "\"";
        }
        judged.insert(part);
    });
    Device::SetLanguage(SystemLanguage::English);
    for (const char* part : SCREENS) EXPECT_TRUE(judged.contains(part)) << part;
    EXPECT_GT(read, 15);
}

INSTANTIATE_TEST_SUITE_P(SavedLanguages, ForeignPlaythroughTest, testing::Values("", "Nonsense"),
                         [](const testing::TestParamInfo<const char*>& saved) {
                             return *saved.param ? std::string(saved.param) : std::string("Unsaved");
                         });

}  // namespace
}  // namespace bauble::playthrough
