#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"

namespace bauble {

struct AnimatorController;

struct CustomerData {
    // Unique. A VIP's contains "vip".
    std::string CustomerName;
    // The key of the character's template.
    std::string CustomerResPath;
};

// Everyone who may come to the counter, and what animates them.
struct CustomersGlobalData {
    static constexpr const char* KEY = "CustomersGlobalData";

    // The whole numbers from x up to, but without, y.
    struct BlendRange {
        int x;
        int y;
    };

    // There must be more ordinary customers than the line holds.
    std::vector<CustomerData> Customers;
    std::vector<CustomerData> VipCustomers;
    // It finds a character's joints by their names, so one serves them all without a rig.
    Asset<AnimatorController> Controller;
    BlendRange IdleAnimBlendTree{0, 4};
    BlendRange AcceptAnimBlendTree{0, 2};

    // Null when there is none.
    const CustomerData* GetCustomerDataByName(std::string_view name) const;
    const CustomerData* GetVipCustomerDataByName(std::string_view name) const;

    std::vector<std::string> CustomerNames() const;
    std::vector<std::string> VipCustomerNames() const;
};

}  // namespace bauble
