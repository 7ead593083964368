#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace bauble {

// Beside the CustomersManager: chooses who stands in the first line.
class Customers_v0_0_4 : public Component {
public:
    static inline Ref<Customers_v0_0_4> m_instance;

    // The VIPs keep their days only if the manager has as many points.
    int m_createCharacterCount = 4;
    int currentlevel = 1;
    std::vector<std::string> Customers;
    std::vector<std::string> VipCustomers;

    void Init();
    void SkipCustomer();
    void CompleteCustomer();
    void Retry();
    static int VipNumber(int value);
    // The ordinary customers who are not in line.
    std::vector<std::string> GetNewPool() const;

    COPIED_FIELDS(Component, m_createCharacterCount, currentlevel)

protected:
    void Awake() override { m_instance = this; }
};

}  // namespace bauble
