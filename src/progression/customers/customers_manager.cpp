/*
 * Keeps the line of customers and moves it on. The queue runs from the newest customer at index 0
 * to the one being served at the back, who is also m_currentCustomer, and a customer's index picks
 * her point. When a level ends or a VIP is skipped, the front customer leaves and is destroyed, a
 * new one is inserted at index 0, and everyone walks to the point of her new index. These steps
 * are routines on this node, which is kept across scenes.
 */
#include "progression/customers/customers_manager.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/assets.h"
#include "platform/scene/scenes.h"
#include "platform/tweens/tween.h"
#include "progression/customers/customers_v0_0_4.h"
#include "progression/customers/jewel_holder.h"
#include "progression/customers/jewel_pos.h"
#include "progression/customers/necklace_pos.h"
#include "progression/customers/vip_schedule.h"
#include "progression/flow/level_manager.h"
#include "shell/sound/sound_manager.h"

namespace bauble {
namespace {

const Vec3 OUT_OF_SIGHT{0, 500, 0};
const Vec3 WORN_RING_ANGLES{180, 0, 0};
constexpr float WORN_RING_SCALE = 0.25f;

constexpr int HAPPY_SOUNDS = 4;
constexpr int SHOW_ANIMATIONS = 2;
constexpr float HAPPY_JEWEL_SECONDS = 5;
constexpr float UNHAPPY_JEWEL_SECONDS = 1.5f;
constexpr float GREETING_SECONDS = 0.3f;
constexpr float RETRY_SECONDS = 0.5f;

constexpr float CAMERA_FAR_DEPTH = 3.5f;
constexpr float CAMERA_NEAR_DEPTH = 3.09f;
constexpr float CAMERA_MOVE_SECONDS = 1;

int CurrentLevel() { return LevelManager::Instance()->GetCurrentLevelIndex(); }

}  // namespace

void CustomersManager::Awake() {
    m_instance = this;
    m_camera = node->GetInChildren<bauble::Camera>(Search::All);
    init();
    node->KeepAcrossScenes();
}

void CustomersManager::init() {
    // Both functions capture this manager, so they must be cleared before it goes; OnDestroy does
    // that.
    Customer::GetMoveOutPosition = [this] { return m_moveOutPoint; };
    Customer::GetMoveToPosition = [this](Ref<Customer> customer) {
        // A customer who is not in the queue gets an index past its end, which pointAt turns into
        // the last point.
        return pointAt(
            static_cast<int>(std::ranges::find(m_customerQueue, customer) - m_customerQueue.begin()));
    };
    m_globalData = Assets::Load<CustomersGlobalData>(CustomersGlobalData::KEY);
    node->Get<Customers_v0_0_4>()->Init();
}

void CustomersManager::OnDestroy() {
    // If another manager has taken over, the functions are already its own and must stay.
    if (m_instance != this) return;
    Customer::GetMoveOutPosition = nullptr;
    Customer::GetMoveToPosition = nullptr;
}

void CustomersManager::LoadCustomerScene(const std::function<void()>&) {
    Scenes::Load(CUSTOMER_SCENE_NAME, LoadMode::Additive);
}

// Widened before the subtraction, so that even the smallest int does not overflow.
int CustomersManager::VipNumber(int value) { return DaysUntilVip(int64_t{value} - 1); }

void CustomersManager::MoveCamera() {
    // Goes back to the far depth first, so each move runs the whole way from 3.5 to 3.09, wherever
    // the last one ended.
    ReviseCamPos();
    Tween::MoveLocalAxis(cam, 2, CAMERA_NEAR_DEPTH, CAMERA_MOVE_SECONDS);
}

void CustomersManager::ReviseCamPos() {
    if (!cam) cam = m_camera->node;
    const Vec3 position = cam->LocalPosition();
    cam->SetLocalPosition({position.x, position.y, CAMERA_FAR_DEPTH});
}

void CustomersManager::AddJewelForCustomer(Ref<Node> newJewel, FinalObjectiveType jeweltype) {
    // Remembered for every type, since PlayAnimOnEnd hides it later; only necklaces and rings are
    // seated on the customer.
    jewel = newJewel;
    if (jeweltype == FinalObjectiveType::Necklace) {
        SeatOn(jewel, m_currentCustomer->node->GetInChildren<NecklacePos>()->node);
        jewel->Get<JewelHolder>()->EnableEndingShowConnectionPoint();
    } else if (jeweltype == FinalObjectiveType::Ring) {
        SeatOn(jewel, m_currentCustomer->node->GetInChildren<JewelPos>()->node, WORN_RING_ANGLES,
               WORN_RING_SCALE);
    }
}

void CustomersManager::PlayAnimOnEnd() {
    EnableEnvironment();
    // On a replay the same customer waves again and the line stays as it is.
    if (isReplayGame) {
        RetryCustomer();
        return;
    }
    // The name is drawn while the customer who leaves is still in the queue, so she counts as
    // present and does not come straight back if anyone else is free.
    CompleteCustomer(GetUniqueCustomerName());
    const std::string reaction = IsWin() ? std::to_string(Random::Range(1, HAPPY_SOUNDS + 1)) : "unhappy";
    SoundManager::Instance->PlaySFX("woman_reaction_" + reaction, false);
    // Takes its own reference to the jewel, because the member may hold the next one by the time
    // the delay ends.
    Tween::DelayedCall(node, IsWin() ? HAPPY_JEWEL_SECONDS : UNHAPPY_JEWEL_SECONDS, [given = jewel] {
        if (given) given->SetActive(false);
    });
}

std::string CustomersManager::GetShowAnimName() const {
    if (jewelType != FinalObjectiveType::Necklace && jewelType != FinalObjectiveType::Ring)
        return "AcceptBehavior";
    const char* kind = jewelType == FinalObjectiveType::Necklace ? "necklace" : "ring";
    if (!IsWin()) return fmt::format("angry_{}_01", kind);
    // Winning levels alternate between two animations: with a ring, level 0 gives show_ring_01,
    // level 1 show_ring_02 and level 2 show_ring_01 again.
    return fmt::format("show_{}_0{}", kind, CurrentLevel() % SHOW_ANIMATIONS + 1);
}

std::string CustomersManager::GetUniqueCustomerName() {
    buildNameLists();
    // Who joins after level L serves level L + 4 in a line of four; (L + 2) % 5 == 0 then puts her on a VIP
    // level.
    const int64_t drawnAfter = int64_t{CurrentLevel()} + 2;
    // After level 3 the sum is 5, so a VIP joins and is served on level 7. The lower bound keeps
    // out 0, which would pass the remainder test.
    if (drawnAfter > 1 && drawnAfter % VIP_INTERVAL == 0) return DrawName(VipCustomers);
    const std::vector<std::string> absent = AbsentCustomers();
    // If everyone is already in line, a repeated customer is better than a draw from an empty
    // list.
    return DrawName(absent.empty() ? Customers : absent);
}

bool CustomersManager::CustomerExist(std::string_view name) const {
    // Compares node names, which CreateNewCustomer sets to the customer's name; renaming a node
    // would break this test.
    return std::ranges::any_of(m_customerQueue, [&](Ref<Customer> each) { return each->node->name == name; });
}

std::vector<std::string> CustomersManager::AbsentCustomers() {
    buildNameLists();
    std::vector<std::string> absent = Customers;
    std::erase_if(absent, [this](const std::string& name) { return CustomerExist(name); });
    return absent;
}

Ref<Customer> CustomersManager::CreateNewCustomer(const std::string& customerName) {
    // The name alone decides which list is searched, so "vip" in an ordinary customer's name would
    // send the search to the wrong one.
    const bool isVip = customerName.find("vip") != std::string::npos;
    const CustomerData* data = isVip ? m_globalData->GetVipCustomerDataByName(customerName)
                                     : m_globalData->GetCustomerDataByName(customerName);
    if (!data) {
        Log::Write(LogLevel::Error, "无法找到名为{0}的顾客信息，请检查CustomersGlobalData文件信息！！！");
        return nullptr;
    }
    Ref<Node> character = Instantiate(Assets::LoadTemplate(data->CustomerResPath), m_environment);
    character->name = customerName;
    // InitCustomersEnumerator then sets her on her point, while one who joins later moves in from
    // here through PlayEnter.
    character->SetPosition(OUT_OF_SIGHT);
    Ref<Customer> customer = character->Add<Customer>();
    customer->SetUpAnimator();
    return customer;
}

void CustomersManager::DequeueFrontCustomer() {
    // The front of the line is the back of the vector. m_currentCustomer is replaced only later,
    // in EnqueueCustomer.
    if (!m_customerQueue.empty()) m_customerQueue.pop_back();
    if (m_currentCustomer) m_currentCustomer->node->Destroy();
}

void CustomersManager::PlayCustomerIdle() {
    for (Ref<Customer> customer : m_customerQueue) {
        if (customer != m_currentCustomer) customer->PlayIdle();
    }
}

void CustomersManager::SetOtherCustomerState(bool shown) {
    for (Ref<Customer> customer : m_customerQueue) {
        if (customer != m_currentCustomer) customer->node->SetActive(shown);
    }
}

// Names come in the order of service. Of four, the first goes to point 3 and the last to point 0;
// as each is inserted at index 0, the earlier ones shift until index and point agree.
Routine CustomersManager::InitCustomersEnumerator(std::vector<std::string> names) {
    m_customerQueue.clear();
    const int count = static_cast<int>(names.size());
    for (int i = 0; i < count; ++i) {
        try {
            Ref<Customer> customer = CreateNewCustomer(names[i]);
            Ref<Node> point = pointAt(count - 1 - i);
            customer->node->SetPosition(point->Position());
            customer->node->SetRotation(point->Rotation());
            m_customerQueue.insert(m_customerQueue.begin(), customer);
            m_currentCustomer = m_customerQueue.back();
        } catch (const EmptyHandleError& error) {
            Log::Write(LogLevel::Error, error.what());
        }
        // One character is made per frame, which spreads the cost of loading them.
        co_await NextFrame();
    }
}

// The name is taken by value because the routine runs on after its caller's string is gone.
Routine CustomersManager::NextCustomerEnumerator(std::string newCustomerName, bool isSkip) {
    Routine leaving = isSkip ? m_currentCustomer->PlaySkip() : m_currentCustomer->PlayExit();
    // Must finish before EnqueueCustomer, which destroys the customer who is leaving.
    co_await leaving;
    co_await EnqueueCustomer(newCustomerName);
    // Only now does each index stand for the new place, so the walk cannot start earlier.
    for (Ref<Customer> customer : m_customerQueue) customer->PlayEnter();
    co_await WaitSeconds(m_cusomerMoveTime);
    PlayCustomerIdle();
    co_await m_currentCustomer->PlayCurrentCustomerShow();
    co_await WaitSeconds(GREETING_SECONDS);
}

Routine CustomersManager::EnqueueCustomer(std::string customerName) {
    DequeueFrontCustomer();
    co_await NextFrame();
    // Without a newcomer the line is one shorter, and the next customer still moves up.
    if (Ref<Customer> customer = CreateNewCustomer(customerName))
        m_customerQueue.insert(m_customerQueue.begin(), customer);
    if (!m_customerQueue.empty()) m_currentCustomer = m_customerQueue.back();
    co_await NextFrame();
}

Routine CustomersManager::IERetryCustomer() {
    co_await NextFrame();
    m_currentCustomer->Retry();
    co_await WaitSeconds(RETRY_SECONDS);
}

void CustomersManager::InitCustomers(std::vector<std::string> names) {
    StartRoutine(InitCustomersEnumerator(std::move(names)));
}

// Runs on the manager, so the line moves on even if the window that asked for it closes.
void CustomersManager::SkipCustomer(std::string name) {
    StartRoutine(NextCustomerEnumerator(std::move(name), true));
}

void CustomersManager::CompleteCustomer(std::string name) {
    StartRoutine(NextCustomerEnumerator(std::move(name), false));
}

void CustomersManager::RetryCustomer() { StartRoutine(IERetryCustomer()); }

// Fills a list only while it is empty, so repeated calls cost little.
void CustomersManager::buildNameLists() {
    if (Customers.empty()) Customers = m_globalData->CustomerNames();
    if (VipCustomers.empty()) VipCustomers = m_globalData->VipCustomerNames();
}

Ref<Node> CustomersManager::pointAt(int place) const {
    // A place beyond the last point shares that point: with four points, place 6 gives point 3.
    return m_pointQueue.at(std::min<size_t>(place, m_pointQueue.size() - 1));
}

}  // namespace bauble
