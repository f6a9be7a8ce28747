/*
 * Checks that a badge update is accepted before the model starts, and that after the start an
 * update of None leaves the count of each type at zero.
 */
#include <gtest/gtest.h>

#include "game/presentation/hud/BadgesModel.h"

namespace {

using Game::Scripts::BadgeNotificationType;
using Game::Scripts::BadgesModel;

TEST(BadgesModelTest, ABadgeUpdateClearsItsTypeAndNoneClearsEveryTypeOnceStarted) {
    BadgesModel model;
    model.UpdateBadge(BadgeNotificationType::Store);
    EXPECT_EQ(model.Count(BadgeNotificationType::Store), 0);
    model.Start();
    // Pins both ends of the list, so the loop below is known to run from None through Research.
    ASSERT_EQ(model.AllTypes().front(), BadgeNotificationType::None);
    ASSERT_EQ(model.AllTypes().back(), BadgeNotificationType::Research);
    model.UpdateBadge(BadgeNotificationType::None);
    for (BadgeNotificationType type : model.AllTypes()) {
        EXPECT_EQ(model.Count(type), 0) << Engine::EnumName(type);
    }
    // The frame update of the base stays callable beside the badge update.
    model.Update(0.1f);
}

}  // namespace
