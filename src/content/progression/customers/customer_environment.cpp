// The shop with its line and camera, and the table of who may stand in that line.
#include <span>

#include "content/kit/parts.h"
#include "content/progression/customers/people.h"
#include "content/progression/customers/shop_room.h"
#include "platform/animation/animator_controller.h"
#include "platform/render/camera.h"
#include "progression/customers/customers_manager.h"
#include "progression/customers/customers_v0_0_4.h"

namespace bauble {
namespace {

using namespace kit;

// From the door to the counter. The line zigzags so that every face shows over the shoulders in front of it,
// even on the narrowest screen: the back of the line stands above the counter's customer.
const kit::Pose LINE[] = {{{0.15f, 0, -3.45f}, {0, -3, 0}},
                          {{-0.66f, 0, -1.95f}, {0, 9, 0}},
                          {{0.5f, 0, -0.85f}, {0, -10, 0}},
                          {{0, 0, 0.25f}, {}}};
// A customer is removed after a quarter of the way, by when she must be out of the widest picture.
const kit::Pose WAY_OUT{{-5.6f, 0, 0.25f}, {0, -90, 0}};

Ref<Node> CustomerEnvironment() {
    Ref<CustomersManager> manager =
        AddWith<CustomersManager>(nullptr, CustomersManager::TEMPLATE_KEY, {shop::POSITION});
    manager->node->Add<Customers_v0_0_4>();
    Ref<Node> environment = manager->m_environment = AddNode(manager->node, "Environment");
    AddCopy(environment, shop::ROOM);
    for (const kit::Pose& place : LINE) manager->m_pointQueue.push_back(AddNode(environment, "Place", place));
    manager->m_moveOutPoint = AddNode(environment, "WayOut", WAY_OUT);

    Ref<Camera> camera = AddWith<Camera>(environment, "Shop Camera", shop::COUNTER_VIEW);
    camera->fieldOfView = 48;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 20;
    camera->cullingMask = LayerMask::All().Without(Layer::UI);
    // Over the workbench and under the interface.
    camera->depth = 0.5f;
    manager->cam = camera->node;
    return manager->node;
}

std::vector<CustomerData> Table(std::span<const std::string_view> names) {
    std::vector<CustomerData> table;
    for (std::string_view name : names) table.push_back({std::string(name), people::TemplateKey(name)});
    return table;
}

Asset<CustomersGlobalData> GlobalData() {
    Asset<CustomersGlobalData> data = MakeAsset<CustomersGlobalData>();
    data->Customers = Table(people::CUSTOMERS);
    data->VipCustomers = Table(people::VIPS);
    data->Controller = Assets::Load<AnimatorController>(people::CONTROLLER);
    return data;
}

const Registration content([] {
    Assets::AddTemplate(CustomersManager::TEMPLATE_KEY, CustomerEnvironment);
    Assets::BuildAhead(CustomersManager::TEMPLATE_KEY);
    Assets::Add<CustomersGlobalData>(CustomersGlobalData::KEY, GlobalData);
});

}  // namespace
}  // namespace bauble
