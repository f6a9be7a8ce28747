#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Kinds of dinosaurs. Stored and exchanged as its 32-bit integer value.
enum class DinosaurType : std::int32_t {
    None = 0,
    Rex = 1,
    Triceratops = 2,
    Velociraptor = 3,
    Parasaurolophus = 4
};
FRONTIER_ENUM(DinosaurType, {DinosaurType::None, "None"}, {DinosaurType::Rex, "Rex"},
              {DinosaurType::Triceratops, "Triceratops"}, {DinosaurType::Velociraptor, "Velociraptor"},
              {DinosaurType::Parasaurolophus, "Parasaurolophus"})

}  // namespace Game::Scripts
