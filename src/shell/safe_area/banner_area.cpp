/*
 * Fits interface rectangles around the banner and the safe area. BannerSafeArea compares the area
 * with the last one applied and turns a new one into anchors. BannerArea shows the banner and then
 * shrinks its own rectangle by the banner's height. BannerBackgroundController listens for banner
 * heights and remembers the last in a static, from which a later controller can restore its strip.
 */
#include "shell/safe_area/banner_area.h"

#include "platform/render/screen.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/canvas.h"
#include "shell/safe_area/safe_area_fitter.h"

namespace bauble {
namespace {

// Turns x, y, width and height into two corners in pixels: on a 1125 by 2436 screen, the upright y
// 0.0419 and height 0.9039 give about 102 to 2304.
Rect FromFractions(const std::array<float, 4>& area, Vec2 screen) {
    const Vec2 min = Vec2(area[0], area[1]) * screen;
    return {min, min + Vec2(area[2], area[3]) * screen};
}

}  // namespace

void BannerSafeArea::Awake() {
    Panel = node->GetOrAdd<UiRect>();
    Refresh();
}

Rect BannerSafeArea::GetSafeArea() {
    const Vec2 screen = Screen::Size();
    if (Sim == SimDevice::iPhoneX) {
        return FromFractions(NSA_iPhoneX[screen.x < screen.y ? 0 : 1], screen);
    }
    return SafeAreaBinding::SafeArea();
}

void BannerSafeArea::Refresh() {
    const Rect area = GetSafeArea();
    if (area != LastSafeArea) ApplySafeArea(area);
}

void BannerSafeArea::ApplySafeArea(const Rect& area) {
    LastSafeArea = area;
    const Vec2 screen = Screen::Size();
    Panel->SetAnchors(area.min / screen, area.max / screen);
    Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", node->name,
              area.min.x, area.min.y, area.Size().x, area.Size().y, Screen::Width(), Screen::Height());
}

void BannerArea::Start() {
    Sdk::Get().ShowBanner();
    const int bannerHeight = Sdk::Get().BannerHeight();
    const Ref<UiRect> rect = node->GetOrAdd<UiRect>();
    // The canvas may not have been laid out for this screen yet.
    if (const Ref<Canvas> canvas = Canvas::RootOf(node)) canvas->Fit();
    // Measured from the middle of the screen because local points count from the rectangle's
    // middle; the resulting y is the banner's height in local units.
    const std::optional<Vec2> top = rect->ScreenToLocal(Vec2(0, bannerHeight + Screen::Height() / 2));
    if (!top) return;
    // With stretched anchors and a centred pivot, a local height of 100 makes the rectangle 100
    // shorter and moves its centre up by 50, so the top edge stays and the bottom rises by 100.
    rect->SetSizeDelta({0, -top->y});
    rect->SetAnchoredPosition({0, top->y * 0.5f});
}

void BannerBackgroundController::Awake() {
    if (Instance && Instance != this) {
        Log::Info("Background Controller :: another one exists, destroy [{}]", node->name);
        node->Destroy();
        // Leaves before Setup, so the duplicate never listens to the banner.
        return;
    }
    Instance = this;
    node->Root()->KeepAcrossScenes();
    Log::Info("Background Controller :: keep [{}] across scenes", node->name);
    Setup();
}

void BannerBackgroundController::Setup() {
    backgroundRect = UiRect::Of(backgroundImage);
    Sdk::BannerStatusChanged().Add(this, &BannerBackgroundController::ShowBannersBackground);
    Log::Info("Background Controller :: listening to the banner");
    // The banner may have reported its height before this controller existed, so the remembered
    // height is applied by hand.
    if (backgroundLastHeight > 0) {
        Log::Info("Background Controller :: replay height {}", backgroundLastHeight);
        ShowBannersBackground(backgroundLastHeight);
    }
}

void BannerBackgroundController::OnDestroy() {
    Sdk::BannerStatusChanged().Remove(this);
    Log::Info("Background Controller :: destroyed [{}]", node->name);
}

void BannerBackgroundController::ShowBannersBackground(int adHeight) {
    backgroundLastHeight = adHeight;
    Log::Info("ShowBannersBackground:: Banner Height:: {}", adHeight);
    const float height = adHeight > 0 ? static_cast<float>(adHeight + STRIP_MARGIN) : 0.f;
    backgroundRect->SetSize({backgroundRect->Size().x, height});
    // A banner of 100 gives a strip 120 high with its centre at 50. Anchored to the bottom with a
    // centred pivot, it reaches from -10 to 110, half the margin past each edge.
    const float y = height > 0 ? height * 0.5f - STRIP_MARGIN / 2.f : 0.f;
    backgroundRect->SetAnchoredPosition({backgroundRect->AnchoredPosition().x, y});
    Log::Info("ShowBannersBackground:: Banner Height:: {}", height);
    backgroundImage->SetActive(true);
}

}  // namespace bauble
