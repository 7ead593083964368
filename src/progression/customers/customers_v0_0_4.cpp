/*
 * Draws the first line of customers from the manager's global data, and passes later skips,
 * completions and retries on to CustomersManager, which holds the queue. Init fills the line from
 * the counter backwards, so slot 0 is served first. The manager must exist before these calls,
 * since they use its instance without a test.
 */
#include "progression/customers/customers_v0_0_4.h"

#include "progression/customers/customers_manager.h"
#include "progression/customers/vip_schedule.h"
#include "progression/flow/level_manager.h"

namespace bauble {

void Customers_v0_0_4::Init() {
    Ref<CustomersManager> manager = CustomersManager::Instance();
    Customers = manager->GlobalData()->CustomerNames();
    VipCustomers = manager->GlobalData()->VipCustomerNames();

    std::vector<std::string> ordinary = Customers, vips = VipCustomers, line;
    // The days left double as a slot: level 4 gives 3, the last of four, who reaches the counter
    // on level 7. Level 8 gives 4, past a line of four, and -1 matches no slot.
    const int vipSlot = DaysUntilVip(LevelManager::Instance()->GetCurrentLevelIndex());
    for (int slot = 0; slot < m_createCharacterCount; ++slot) {
        std::vector<std::string>& pool = slot == vipSlot ? vips : ordinary;
        if (pool.empty()) continue;
        // The last ordinary customer is kept for later days.
        const int choices = static_cast<int>(pool.size()) - (slot == vipSlot ? 0 : 1);
        const auto drawn = pool.begin() + Random::Range(0, choices);
        // Copied before the erase, which invalidates the iterator. The erase keeps the same entry
        // from being drawn twice.
        line.push_back(*drawn);
        pool.erase(drawn);
    }
    manager->InitCustomers(std::move(line));
}

void Customers_v0_0_4::SkipCustomer() {
    // Widened before the addition, so that the largest int does not overflow.
    const int64_t next = int64_t{currentlevel} + 1;
    const bool isVip = next >= 2 && next % VIP_INTERVAL == 0;
    CustomersManager::Instance()->SkipCustomer(isVip ? "vip_001" : DrawName(GetNewPool()));
}

void Customers_v0_0_4::CompleteCustomer() {
    Ref<CustomersManager> manager = CustomersManager::Instance();
    manager->SkipCustomer(manager->GetUniqueCustomerName());
}

void Customers_v0_0_4::Retry() { CustomersManager::Instance()->RetryCustomer(); }

int Customers_v0_0_4::VipNumber(int value) { return CustomersManager::VipNumber(value); }

std::vector<std::string> Customers_v0_0_4::GetNewPool() const {
    return CustomersManager::Instance()->AbsentCustomers();
}

}  // namespace bauble
