#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"

namespace Game::Scripts {

class UnitContainer;
class UnitModel;
class PlayerComponent;

// The game core's calls into the unit groups, in one place: making, starting and updating a group,
// spawning the player, and a group's saved text. A null group does nothing and saves as an empty group.
namespace UnitGroups {

std::shared_ptr<UnitContainer> Create();
void Start(UnitContainer* group);
void Update(UnitContainer* group, float deltaTime);
std::shared_ptr<UnitModel> SpawnPlayer(UnitContainer* group);
std::vector<std::shared_ptr<UnitModel>> Units(const UnitContainer* group);
// The player's steering component; null without a unit or before its components are made.
PlayerComponent* GetPlayerComponent(const UnitModel* unit);
// The transform of the unit's view; null without a unit or a view.
Engine::Transform* ViewTransform(const UnitModel* unit);

// {"All": [units]}; the units restored inert from the last loaded game are left out when asked.
std::string ToText(const UnitContainer* group, bool skipRestored);
// A group read from its saved text; throws Engine::DataError when the text is not such a group.
std::shared_ptr<UnitContainer> FromText(const std::string& text);
// The live group takes the loaded group's units as they are.
void Merge(UnitContainer* live, const UnitContainer* loaded);

}  // namespace UnitGroups

}  // namespace Game::Scripts
