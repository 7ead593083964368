/*
 * Adds one failure for each problem that Assets::Verify() returns, so one run lists them all.
 */
#include "support/game_test.h"

namespace bauble {
namespace {

using CatalogueTest = GameTest;

TEST_F(CatalogueTest, EveryKeyBuildsWithNothingMissingOrUnset) {
    for (const std::string& problem : Assets::Verify()) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace bauble
