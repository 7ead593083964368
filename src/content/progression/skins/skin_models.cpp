// The skins' previews and pictures, made from the very models that the steps use: "SkinPrefabs/saw2" is the
// second saw. A tool's tab shows in the shop once it has models here.
#include "content/kit/parts.h"
#include "content/tools/tools.h"
#include "progression/skins/skin_shop_window.h"

namespace bauble {
namespace {

struct Tool {
    const char* word;
    std::span<const char* const> models;
    // The cell's picture until drawing has started, after which it is drawn from the model.
    const char* fallbackIcon;
};

const Tool TOOLS[] = {{"saw", tools::SAWS, "unlocks/saw"},
                      {"grinder", tools::GRINDERS, "tools/grinder_face"},
                      {"hammer", tools::HAMMERS, "unlocks/hammer"}};

const Registration content([] {
    for (const Tool& tool : TOOLS) {
        for (int i = 0; i < std::ssize(tool.models); ++i) {
            const std::string name = tool.word + std::to_string(i + 1);
            const std::string key = SkinShopWindow::MODEL_FOLDER + name;
            const char* model = tool.models[i];
            Assets::AddTemplate(key, [name, model] {
                Ref<Node> root = Node::Create(name);
                kit::AddCopy(root, model);
                return root;
            });
            Assets::Add<Sprite>(name,
                                [fallback = tool.fallbackIcon] { return Assets::Load<Sprite>(fallback); });
        }
    }
});

}  // namespace
}  // namespace bauble
