#include "shell/utilities/model_icon.h"

#include <algorithm>
#include <list>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "shell/utilities/utils.h"

namespace bauble {
namespace {

constexpr int ICON_SIZE = 256;
constexpr float VIEW_PITCH = 20;
constexpr float FIELD_OF_VIEW = 20;
// Of the model's size: what is left around it.
constexpr float MARGIN = 1.06f;
// Far from any scene, so that the camera sees nothing else on the layer.
const Vec3 STUDIO{0, -1000, 0};
// Icons kept drawn, each about a third of a megabyte with its smaller levels; a menu holds its own.
constexpr size_t KEPT_ICONS = 48;

struct Icon {
    std::string templateKey;
    Vec3 angles;
    Asset<Sprite> picture;
};

Asset<Texture> Render(std::string_view templateKey, Vec3 angles) {
    const Ref<Node> original = Assets::LoadTemplate(templateKey);
    if (!original) return nullptr;
    const Ref<Node> model = Instantiate(original);
    model->SetPosition(STUDIO);
    model->SetEulerAngles(angles);
    Utils::SetLayerRecursively(model, Layer::TakePhoto);
    const std::optional<Bounds> bounds = Utils::RenderedBounds(model);

    const Ref<Node> eye = Node::Create("IconCamera");
    eye->SetActive(false);
    const Ref<Camera> camera = eye->Add<Camera>();
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->cullingMask = {Layer::TakePhoto};
    camera->backgroundColor = CLEAR;
    camera->targetTexture = MakeAsset<Texture>(ICON_SIZE, ICON_SIZE);
    eye->SetEulerAngles({VIEW_PITCH, 90, 0});
    const Vec3 forward = eye->Forward();
    const Vec3 centre = bounds ? bounds->Center() : STUDIO;
    // The model's box as the camera sees it across: the widest of its corners, and the deepest.
    float across = 0.01f;
    float depth = 0;
    if (bounds) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 offset =
                Vec3(corner & 1 ? bounds->max.x : bounds->min.x, corner & 2 ? bounds->max.y : bounds->min.y,
                     corner & 4 ? bounds->max.z : bounds->min.z) -
                centre;
            across = std::max(
                {across, std::abs(glm::dot(offset, eye->Right())), std::abs(glm::dot(offset, eye->Up()))});
            depth = std::max(depth, std::abs(glm::dot(offset, forward)));
        }
    }
    const float distance = depth + MARGIN * across / std::tan(glm::radians(FIELD_OF_VIEW / 2));
    eye->SetPosition(centre - forward * distance);
    camera->nearClipPlane = distance / 10;
    camera->farClipPlane = distance * 10;
    camera->Render();

    model->Destroy();
    eye->Destroy();
    return camera->targetTexture;
}

// The last used first; the one at the back goes when there are too many.
std::list<Icon>& Icons() {
    static std::list<Icon> icons;
    return icons;
}

}  // namespace

void ForgetModelIcons() { Icons().clear(); }

Asset<Sprite> ModelIcon(std::string_view templateKey, Vec3 angles) {
    std::list<Icon>& icons = Icons();
    const auto found = std::ranges::find_if(
        icons, [&](const Icon& icon) { return icon.templateKey == templateKey && icon.angles == angles; });
    if (found != icons.end()) {
        icons.splice(icons.begin(), icons, found);
        return found->picture;
    }
    if (!Graphics::IsStarted()) return nullptr;
    icons.push_front({std::string(templateKey), angles,
                      Sprite::DrawnWhenShown(ICON_SIZE, ICON_SIZE, [key = std::string(templateKey), angles] {
                          return Render(key, angles);
                      })});
    if (icons.size() > KEPT_ICONS) icons.pop_back();
    return icons.front().picture;
}

}  // namespace bauble
