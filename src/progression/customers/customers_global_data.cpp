/*
 * Looks customers up by name and lists their names, with ordinary customers and VIPs kept apart,
 * so a VIP is found only through the VIP methods.
 */
#include "progression/customers/customers_global_data.h"

#include <algorithm>

namespace bauble {
namespace {

// Needs an exact match. The pointer leads into the list itself, so it holds only as long as the
// list is unchanged.
const CustomerData* FindByName(const std::vector<CustomerData>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &CustomerData::CustomerName);
    return found == list.end() ? nullptr : &*found;
}

std::vector<std::string> NamesOf(const std::vector<CustomerData>& list) {
    std::vector<std::string> names;
    names.reserve(list.size());
    // Copies in list order, so a caller may remove names without touching the data.
    for (const CustomerData& data : list) names.push_back(data.CustomerName);
    return names;
}

}  // namespace

const CustomerData* CustomersGlobalData::GetCustomerDataByName(std::string_view name) const {
    return FindByName(Customers, name);
}

const CustomerData* CustomersGlobalData::GetVipCustomerDataByName(std::string_view name) const {
    return FindByName(VipCustomers, name);
}

std::vector<std::string> CustomersGlobalData::CustomerNames() const { return NamesOf(Customers); }

std::vector<std::string> CustomersGlobalData::VipCustomerNames() const { return NamesOf(VipCustomers); }

}  // namespace bauble
