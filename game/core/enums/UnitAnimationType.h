/*
 * Numbers the animations that game code can request and pairs each with its text name, so a
 * request travels as a plain value through calls such as PlayAnimation.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Animations requested from character and station views. Stored and exchanged as its 32-bit integer value.
enum class UnitAnimationType : std::int32_t {
    // Unlike enums that reserve zero for None, zero here is a real animation: a value-initialised
    // UnitAnimationType{} asks for Idle, so absence of a request can't be expressed by this type.
    Idle = 0,
    Move = 1,
    FishIdle = 2,
    FishAction = 3,
    Cooking = 4,
    Eating = 5,
    DeliveryIn = 6,
    DeliveryOut = 7,
    SitDown = 8,
    IdleSit = 9,
    GetUp = 10,
    Attack = 11,
    Die = 12
};
FRONTIER_ENUM(UnitAnimationType, {UnitAnimationType::Idle, "Idle"}, {UnitAnimationType::Move, "Move"},
              {UnitAnimationType::FishIdle, "FishIdle"}, {UnitAnimationType::FishAction, "FishAction"},
              {UnitAnimationType::Cooking, "Cooking"}, {UnitAnimationType::Eating, "Eating"},
              {UnitAnimationType::DeliveryIn, "DeliveryIn"}, {UnitAnimationType::DeliveryOut, "DeliveryOut"},
              {UnitAnimationType::SitDown, "SitDown"}, {UnitAnimationType::IdleSit, "IdleSit"},
              {UnitAnimationType::GetUp, "GetUp"}, {UnitAnimationType::Attack, "Attack"},
              {UnitAnimationType::Die, "Die"})

}  // namespace Game::Scripts
