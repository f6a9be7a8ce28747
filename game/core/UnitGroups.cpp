/*
 * Forwards the game core's calls to a unit group or a unit, testing the pointer first, so a null
 * one yields nothing, null or an empty list. Saving walks the group's units into a JSON array and
 * wraps it in an object; loading fills a new group from such text and checks its entries before
 * handing it out. Merging is a separate step, so a loaded group does not touch the live one until
 * Merge is called.
 */
#include "game/core/UnitGroups.h"

#include "engine/core/Json.h"
#include "game/core/save/GameSave.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "game/units/player/PlayerComponent.h"

namespace Game::Scripts::UnitGroups {

namespace {

std::string GroupText(Engine::Json units) {
    Engine::Json record = Engine::Json::object();
    record["All"] = std::move(units);
    return record.dump();
}

}  // namespace

std::shared_ptr<UnitContainer> Create() {
    return std::make_shared<UnitContainer>();
}

void Start(UnitContainer* group) {
    if (group) {
        group->Start();
    }
}

void Update(UnitContainer* group, float deltaTime) {
    if (group) {
        group->Update(deltaTime);
    }
}

std::shared_ptr<UnitModel> SpawnPlayer(UnitContainer* group) {
    return group ? group->SpawnPlayer() : nullptr;
}

std::vector<std::shared_ptr<UnitModel>> Units(const UnitContainer* group) {
    return group ? group->GetAll() : std::vector<std::shared_ptr<UnitModel>>{};
}

PlayerComponent* GetPlayerComponent(const UnitModel* unit) {
    return unit ? unit->GetComponent<PlayerComponent>() : nullptr;
}

Engine::Transform* ViewTransform(const UnitModel* unit) {
    return unit && unit->View() ? unit->View()->CachedTransform() : nullptr;
}

std::string ToText(const UnitContainer* group, bool skipRestored) {
    Engine::Json all = Engine::Json::array();
    // Units returns its own vector of shared pointers, so a null group simply gives no passes and
    // the text {"All":[]}.
    for (const auto& unit : Units(group)) {
        if (skipRestored && GameSave::IsRestoredInert(unit)) {
            continue;
        }
        all.push_back(Engine::ToJson(*unit));
    }
    return GroupText(std::move(all));
}

std::shared_ptr<UnitContainer> FromText(const std::string& text) {
    auto group = std::make_shared<UnitContainer>();
    Engine::FromJsonText(text, *group);
    // Checked while the group is still local: if this throws, the caller receives no half-read
    // group.
    GameSave::RequireEntries(group->GetAll(), "All");
    return group;
}

void Merge(UnitContainer* live, const UnitContainer* loaded) {
    if (live && loaded) {
        live->CopyFrom(*loaded);
    }
}

}  // namespace Game::Scripts::UnitGroups
