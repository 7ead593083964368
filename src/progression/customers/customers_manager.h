#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "progression/customers/customer.h"
#include "progression/customers/customers_global_data.h"
#include "progression/unlocks/final_objective_type.h"

namespace bauble {

class Camera;

// Owns the line at the counter. It is made once from its template and outlives every scene. Its own node
// stays active while the shop is hidden, so its routines go on.
class CustomersManager : public Component {
public:
    static constexpr const char* TEMPLATE_KEY = "CustomerEnvironment";
    static constexpr const char* CUSTOMER_SCENE_NAME = "Customers";

    // The shop with its camera and customers.
    Ref<Node> m_environment;
    // From the back of the line to the counter.
    std::vector<Ref<Node>> m_pointQueue;
    Ref<Node> m_moveOutPoint;
    OptionalRef<Node> cam;
    // The time in which the line moves up one place.
    float m_cusomerMoveTime = 0.3f;
    float m_customerDelayTime = 0.3f;

    // From the back of the line to the counter.
    std::vector<Ref<Customer>> m_customerQueue;

    // The outcome of the level just played.
    int stars = 0;
    FinalObjectiveType jewelType{};
    bool isReplayGame = false;
    Ref<Node> jewel;

    // Filled on first use.
    std::vector<std::string> Customers;
    std::vector<std::string> VipCustomers;

    // Empty until the first is made.
    static Ref<CustomersManager> Instance() { return m_instance; }
    static void LoadCustomerScene(const std::function<void()>& onComplete);
    // The days until the next VIP's, seen from this 1-based day; -1 in the first days.
    static int VipNumber(int value);

    Ref<bauble::Camera> Camera() const { return m_camera; }
    Ref<Customer> CurrentCustomer() const { return m_currentCustomer; }
    Asset<CustomersGlobalData> GlobalData() const { return m_globalData; }
    void SetStars(int value) { stars = value; }
    FinalObjectiveType JewelType() const { return jewelType; }
    void SetJewelType(FinalObjectiveType value) { jewelType = value; }
    bool IsReplayGame() const { return isReplayGame; }
    void SetIsReplayGame(bool value) { isReplayGame = value; }
    bool IsWin() const { return stars > 0; }

    void EnableEnvironment() { m_environment->SetActive(true); }
    void DisableEnvironment() { m_environment->SetActive(false); }
    void MoveCamera();
    void ReviseCamPos();

    // Puts the jewel on the current customer; it goes when she does.
    void AddJewelForCustomer(Ref<Node> newJewel, FinalObjectiveType jeweltype);
    // Shows the shop, where the served customer reacts to `stars` and `jewelType` and makes way for the next.
    void PlayAnimOnEnd();
    std::string GetShowAnimName() const;

    // Who joins the line next: a VIP if she will reach the counter on a VIP day, else someone not in line.
    std::string GetUniqueCustomerName();
    bool CustomerExist(std::string_view name) const;
    // The ordinary customers who are not in line.
    std::vector<std::string> AbsentCustomers();
    // Out of sight and not yet in line. Empty for an unknown name.
    Ref<Customer> CreateNewCustomer(const std::string& customerName);
    void DequeueFrontCustomer();
    // Both leave out the current customer.
    void PlayCustomerIdle();
    void SetOtherCustomerState(bool shown);

    // The first name stands at the counter.
    Routine InitCustomersEnumerator(std::vector<std::string> names);
    // Sends the current customer away and moves the line up, with a new one at its back.
    Routine NextCustomerEnumerator(std::string newCustomerName, bool isSkip);
    Routine EnqueueCustomer(std::string customerName);
    Routine IERetryCustomer();

    // These start the routines above on the manager.
    void InitCustomers(std::vector<std::string> names);
    void SkipCustomer(std::string name);
    void CompleteCustomer(std::string name);
    void RetryCustomer();

    COPIED_FIELDS(Component, m_environment, m_pointQueue, m_moveOutPoint, cam, m_cusomerMoveTime,
                  m_customerDelayTime)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void init();
    void buildNameLists();
    Ref<Node> pointAt(int place) const;

    static inline Ref<CustomersManager> m_instance;

    Ref<bauble::Camera> m_camera;
    Ref<Customer> m_currentCustomer;
    Asset<CustomersGlobalData> m_globalData;
};

}  // namespace bauble
