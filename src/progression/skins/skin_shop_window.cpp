#include "progression/skins/skin_shop_window.h"

#include <optional>

#include "platform/base/time.h"
#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/prefs.h"
#include "platform/tweens/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "progression/coins/coin_asset_bar.h"
#include "progression/customers/customer_window.h"
#include "progression/flow/game_manager.h"
#include "progression/skins/skin_item.h"
#include "shell/utilities/game_util.h"
#include "shell/utilities/utils.h"

namespace bauble {
namespace {

constexpr const char* TOOL_WORDS[] = {"saw", "grinder", "hammer"};
// The prices by which the badge of the counter screen judges what can be bought, ads skins too.
constexpr int LISTED_PRICES[] = {0, 0, 400, 600, 1000, 1200, 1750};
constexpr float OPEN_SECONDS = 0.4f;
constexpr float FADE_IN_SECONDS = 0.2f;
constexpr float CLOSE_SECONDS = 0.3f;
constexpr float FADE_OUT_DELAY = 0.15f;
constexpr float FADE_OUT_SECONDS = 0.15f;
constexpr float GONE_SECONDS = 0.5f;
constexpr float BOUNCE_SCALE = 1.05f;
constexpr float BOUNCE_SECONDS = 0.15f;
constexpr float BOUNCE_LAG = 0.05f;
constexpr float PREVIEW_OVERSHOOT = 1.1f;
constexpr float PREVIEW_GROW_SECONDS = 0.2f;
constexpr float PREVIEW_SETTLE_SECONDS = 0.1f;
constexpr float PREVIEW_TILT = -10;
constexpr float PREVIEW_PITCH = 12;
constexpr float PREVIEW_FIELD_OF_VIEW = 30;
// The picture is as wide as its frame, so that a long saw fills it as it turns. Its size in pixels.
constexpr int PREVIEW_WIDTH = 800;
constexpr int PREVIEW_HEIGHT = 500;
// The room left round the model, for the end that swings towards the camera as it turns.
constexpr float PREVIEW_MARGIN = 1.15f;
[[maybe_unused]] constexpr int DEVELOPER_SMALL_GIFT = 125;
[[maybe_unused]] constexpr int DEVELOPER_LARGE_GIFT = 2005;
// Far from every scene, and from the studio of the menu pictures.
const Vec3 STUDIO{0, -2000, 0};

}  // namespace

float SkinShopWindow::PreviewDistance(Vec3 size) {
    // As it turns about its upright, a model reaches out across the picture by half its plan's diagonal; its
    // tilt and the camera's pitch add some of that reach to its height.
    const float across = std::hypot(size.x, size.z) / 2;
    const float tilt = glm::radians(-PREVIEW_TILT), pitch = glm::radians(PREVIEW_PITCH);
    const float up =
        (size.y / 2 * std::cos(tilt) + across * std::sin(tilt)) * std::cos(pitch) + across * std::sin(pitch);
    const float high = std::tan(glm::radians(PREVIEW_FIELD_OF_VIEW / 2));
    const float wide = high * float(PREVIEW_WIDTH) / float(PREVIEW_HEIGHT);
    return PREVIEW_MARGIN * std::max(across / wide, up / high);
}

Vec3 SkinShopWindow::IconAngles(std::string_view toolWord) {
    // A saw's blade and a hammer's head face the picture's camera; a grinder's wheel already does.
    if (toolWord == "grinder") return {0, -30, 0};
    return {0, -70, 0};
}

std::vector<std::string> SkinShopWindow::ToolWords() {
    std::vector<std::string> words;
    const std::vector<std::string> keys = Assets::TemplateKeys();
    for (const char* word : TOOL_WORDS) {
        if (std::ranges::binary_search(keys, MODEL_FOLDER + std::string(word) + "1"))
            words.emplace_back(word);
    }
    return words;
}

bool SkinShopWindow::HaveEnoughCoinToUpgrade() {
    const int coins = GameManager::Instance()->CoinCount();
    for (const std::string& word : ToolWords()) {
        for (int number = 2; number <= SKIN_COUNT; ++number) {
            if (!SkinItem::IsOwned(word, number) && coins >= LISTED_PRICES[number]) return true;
        }
    }
    return false;
}

void SkinShopWindow::Awake() {
    if (!Prefs::HasKey(RESET_KEY)) {
        Prefs::SetInt(RESET_KEY, 1);
        for (const char* word : TOOL_WORDS) {
            for (int number = 1; number <= SKIN_COUNT; ++number) {
                Prefs::DeleteKey(SkinItem::OwnedKey(word + std::to_string(number)));
            }
        }
    }
    canvasGroup = node->GetOrAdd<CanvasGroup>();
    for (int i = 0; i < std::ssize(titleButtons); ++i) {
        const Ref<Button> title = titleButtons[i];
        title->onClick.Add(this, [this, i, title] {
            title->node->Find("reddot")->SetActive(false);
            OpenContent(i, true);
        });
    }
    const Ref<Node> cell = GameUtil::LoadObjectByKey<Node>(CELL_KEY);
    for (int i = 0; i < std::ssize(contents); ++i) {
        cells.emplace_back();
        if (!cell) continue;
        contents[i]->GetOrAdd<ToggleGroup>()->allowSwitchOff = false;
        for (int number = 1; number <= SKIN_COUNT; ++number) {
            const Ref<SkinItem> item = Instantiate(cell, contents[i])->Get<SkinItem>();
            item->Init(contents[i]->name, number, itemTypes[i], number >= SkinItem::FIRST_AD_SKIN);
            cells.back().push_back(item);
        }
    }
}

void SkinShopWindow::OnEnable() {
    node->SetLocalScale(Vec3(0));
    node->SetLocalPosition(buttonVector);
    // Every cell is given its picture, which is drawn once its tab shows it.
    for (int tab = 0; tab < std::ssize(cells); ++tab) showIcons(tab);
    OpenContent(0, false);
    UpdateRedDot();
    Tween::Value(node, 0, 1, OPEN_SECONDS, [this](float t) {
        const float eased = curve.Evaluate(t);
        node->SetLocalScale(Vec3(eased));
        node->SetLocalPosition(Lerp(buttonVector, Vec3(0), eased));
    });
    Tween::Value(node, 0, 1, FADE_IN_SECONDS, [this](float t) { canvasGroup->alpha = curve.Evaluate(t); });
    // While the window flies in, its counter would pass over the customer window's: it takes over at the end.
    showOwnCounter(false);
    Tween::DelayedCall(node, OPEN_SECONDS, [this] { showOwnCounter(true); });
    Sdk::Get().HideBanner();
}

void SkinShopWindow::OnDisable() {
    clearPreview();
    // Its camera would go on drawing an empty preview behind the closed window.
    if (stage) stage->SetActive(false);
    showOwnCounter(false);
    Sdk::Get().ShowBanner();
}

void SkinShopWindow::showOwnCounter(bool own) {
    if (const Ref<CoinAssetBar> counter = node->GetInChildren<CoinAssetBar>(Search::All)) {
        counter->node->SetActive(own);
    }
    if (!m_uiPanel) return;
    if (const Ref<CoinAssetBar> counter = m_uiPanel->node->GetInChildren<CoinAssetBar>(Search::All)) {
        counter->node->SetActive(!own);
    }
}

void SkinShopWindow::OnDestroy() {
    if (stage) stage->Destroy();
}

void SkinShopWindow::OpenContent(int value, bool butttonEffect) {
    for (int i = 0; i < std::ssize(contents); ++i) {
        const bool chosen = i == value;
        contents[i]->SetActive(chosen);
        titleButtons[i]->SetInteractable(!chosen);
        titleButtons[i]->node->Find("Show")->SetActive(chosen);
    }
    showIcons(value);
    if (butttonEffect) {
        bounce(titleButtons[value]->node);
        Haptics::Play(Haptic::Selection);
    }
    if (value < std::ssize(contents)) {
        ShowModel(contents[value]->name + std::to_string(SkinItem::Chosen(itemTypes[value])), false);
    }
}

void SkinShopWindow::bounce(Ref<Node> button) {
    const auto pulse = [button](int axis) {
        Tween::Value(button, 1, BOUNCE_SCALE, BOUNCE_SECONDS,
                     [button, axis](float scale) {
                         Vec3 now = button->LocalScale();
                         now[axis] = scale;
                         button->SetLocalScale(now);
                     })
            .SetEase(Ease::InOutQuad)
            .PingPong(2);
    };
    pulse(0);
    Tween::DelayedCall(button, BOUNCE_LAG, [pulse] { pulse(1); });
}

void SkinShopWindow::clearPreview() {
    if (currentShowModel) currentShowModel->Destroy();
    currentShowModel = nullptr;
}

void SkinShopWindow::ShowModel(const std::string& _value, bool isShowParticle) {
    clearPreview();
    if (!stage) {
        stage = Node::Create("SkinPreview");
        stage->SetPosition(STUDIO);
        stageCamera = AddCamera();
    }
    stage->SetActive(true);
    const Ref<Node> original = GameUtil::LoadObjectByKey<Node>(MODEL_FOLDER + _value);
    if (isShowParticle) showParticle->Play();
    if (!original) return;
    // The model turns about its own middle.
    const Ref<Node> pivot = Node::Create(_value, stage);
    pivot->SetLocalPosition({});
    const Ref<Node> model = Instantiate(original, pivot);
    Utils::SetLayerRecursively(pivot, Layer::TakePhoto);
    if (const std::optional<Bounds> bounds = Utils::RenderedBounds(model)) {
        model->SetPosition(model->Position() - (bounds->Center() - pivot->Position()));
        const Ref<Node> eye = stageCamera->node;
        eye->SetPosition(pivot->Position() - eye->Forward() * PreviewDistance(bounds->Size()));
        const float radius = glm::length(bounds->Size()) / 2;
        stageCamera->nearClipPlane = radius / 10;
        stageCamera->farClipPlane = radius * 20;
    }
    pivot->SetLocalEulerAngles({0, 0, PREVIEW_TILT});
    pivot->SetLocalScale(Vec3(0));
    Tween::Scale(pivot, Vec3(PREVIEW_OVERSHOOT), PREVIEW_GROW_SECONDS).OnComplete([pivot] {
        Tween::Scale(pivot, ONE, PREVIEW_SETTLE_SECONDS);
    });
    currentShowModel = pivot;
}

Ref<Camera> SkinShopWindow::AddCamera() {
    const Ref<Node> eye = Node::Create("PreviewCamera", stage);
    eye->SetEulerAngles({PREVIEW_PITCH, 90, 0});
    const Ref<Camera> camera = eye->Add<Camera>();
    camera->fieldOfView = PREVIEW_FIELD_OF_VIEW;
    camera->cullingMask = {Layer::TakePhoto};
    camera->backgroundColor = CLEAR;
    // As many pixels as the preview covers on the screen, and no more than its full size: a small screen
    // would only shrink a larger picture again, and hold its samples for nothing.
    const Ref<Canvas> canvas = Canvas::RootOf(preview->node);
    const Vec2 shown = UiRect::Of(preview->node)->Size() * (canvas ? canvas->ScaleFactor() : 1);
    const glm::ivec2 size = glm::min(glm::ivec2(glm::ceil(shown)), glm::ivec2(PREVIEW_WIDTH, PREVIEW_HEIGHT));
    camera->targetTexture = MakeAsset<Texture>(size.x, size.y);
    preview->texture = camera->targetTexture;
    return camera;
}

void SkinShopWindow::showIcons(int tab) {
    if (tab < 0 || tab >= std::ssize(cells)) return;
    for (Ref<SkinItem> item : cells[tab]) item->ShowIcon();
}

void SkinShopWindow::Update() {
    if (currentShowModel) {
        currentShowModel->SetLocalRotation(currentShowModel->LocalRotation() *
                                           glm::angleAxis(TURN_RADIANS_PER_SECOND * Time::Delta(), UP));
    }
#ifndef NDEBUG
    // Developer keys, in builds for development only.
    GameManager& game = *GameManager::Instance();
    if (Input::KeyPressed(Key{'T'})) game.SetCoinCount(game.CoinCount() + DEVELOPER_SMALL_GIFT);
    if (Input::KeyPressed(Key{'U'})) game.SetCoinCount(game.CoinCount() + DEVELOPER_LARGE_GIFT);
#endif
}

void SkinShopWindow::UpdateRedDot() {
    for (int i = 0; i < std::ssize(cells); ++i) {
        bool any = false;
        for (Ref<SkinItem> item : cells[i]) any = item->GetUnlockCoin() || any;
        if (i > 0 && !contents[i]->IsActiveSelf()) titleButtons[i]->node->Find("reddot")->SetActive(any);
    }
}

void SkinShopWindow::UpdateMinSkinValue() {
    int lowest = NO_PRICE;
    for (const auto& tab : cells) {
        for (Ref<SkinItem> item : tab) {
            if (item->unlockCoin > 0) lowest = std::min(lowest, item->unlockCoin);
        }
    }
    Prefs::SetInt(MIN_SKIN_KEY, lowest);
}

void SkinShopWindow::OnBack() {
    Haptics::Play(Haptic::Selection);
    showOwnCounter(false);
    Tween::Scale(node, Vec3(0), CLOSE_SECONDS);
    Tween::MoveLocal(node, buttonVector, CLOSE_SECONDS);
    Tween::Value(node, 1, 0, FADE_OUT_SECONDS, [this](float alpha) {
        canvasGroup->alpha = alpha;
    }).SetDelay(FADE_OUT_DELAY);
    Tween::DelayedCall(node, GONE_SECONDS, [this] {
        node->SetActive(false);
        if (m_uiPanel) m_uiPanel->ShowUI(true);
        Destroy();
    });
}

}  // namespace bauble
