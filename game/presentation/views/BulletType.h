#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Kinds of pooled bullets: characters fire Base, turrets Turret.
enum class BulletType : std::int32_t {
    Base = 0,
    Turret = 1,
};
FRONTIER_ENUM(BulletType, {BulletType::Base, "Base"}, {BulletType::Turret, "Turret"})

}  // namespace Game::Scripts
