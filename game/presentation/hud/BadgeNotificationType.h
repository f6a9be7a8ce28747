/*
 * Names the kinds of HUD badge, the key under which counts are stored and matching badges are
 * redrawn. None doubles as the request to refresh every type. BadgesModel walks the values by
 * number, so they must stay contiguous.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// What a HUD badge counts.
enum class BadgeNotificationType : std::int32_t {
    None = 0,
    Store = 1,
    Cards = 2,
    Something = 3,
    Events = 4,
    Task = 5,
    Messages = 6,
    SettingMessages = 7,
    DailyQuests = 8,
    FabricOrders = 9,
    // The upper bound of the loop in BadgesModel::Start; a value added after it would be left out
    // of a full refresh.
    Research = 10
};
FRONTIER_ENUM(BadgeNotificationType, {BadgeNotificationType::None, "None"},
              {BadgeNotificationType::Store, "Store"}, {BadgeNotificationType::Cards, "Cards"},
              {BadgeNotificationType::Something, "Something"}, {BadgeNotificationType::Events, "Events"},
              {BadgeNotificationType::Task, "Task"}, {BadgeNotificationType::Messages, "Messages"},
              {BadgeNotificationType::SettingMessages, "SettingMessages"},
              {BadgeNotificationType::DailyQuests, "DailyQuests"},
              {BadgeNotificationType::FabricOrders, "FabricOrders"},
              {BadgeNotificationType::Research, "Research"})

}  // namespace Game::Scripts
