#pragma once

namespace Game::Scripts {

// Marker record kept beside the damage records; it carries nothing.
struct PointParam {};

}  // namespace Game::Scripts
