#include "game/core/UnitGroups.h"

#include "engine/core/Json.h"
#include "game/core/save/GameSave.h"

// The unit groups come with the characters; until they are part of the program the game runs without
// characters, and the saved groups are checked for their shape and otherwise left empty.
#if __has_include("game/units/UnitContainer.h")
#define FRONTIER_HAS_UNIT_GROUPS 1
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#endif

namespace Game::Scripts::UnitGroups {

namespace {

std::string GroupText(Engine::Json units) {
    Engine::Json record = Engine::Json::object();
    record["All"] = std::move(units);
    return record.dump();
}

}  // namespace

#ifdef FRONTIER_HAS_UNIT_GROUPS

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

Engine::Transform* ViewTransform(const UnitModel* unit) {
    return unit && unit->View() ? unit->View()->CachedTransform() : nullptr;
}

std::string ToText(const UnitContainer* group, bool skipRestored) {
    Engine::Json all = Engine::Json::array();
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
    GameSave::RequireEntries(group->GetAll(), "All");
    return group;
}

void Merge(UnitContainer* live, const UnitContainer* loaded) {
    if (live && loaded) {
        live->CopyFrom(*loaded);
    }
}

#else

std::shared_ptr<UnitContainer> Create() {
    return nullptr;
}
void Start(UnitContainer*) {}
void Update(UnitContainer*, float) {}
std::shared_ptr<UnitModel> SpawnPlayer(UnitContainer*) {
    return nullptr;
}
std::vector<std::shared_ptr<UnitModel>> Units(const UnitContainer*) {
    return {};
}
Engine::Transform* ViewTransform(const UnitModel*) {
    return nullptr;
}
std::string ToText(const UnitContainer*, bool) {
    return GroupText(Engine::Json::array());
}

std::shared_ptr<UnitContainer> FromText(const std::string& text) {
    Engine::Json record;
    try {
        record = Engine::Json::parse(text);
    } catch (const Engine::Json::parse_error& error) {
        throw Engine::DataError(std::string("not JSON: ") + error.what());
    }
    if (!record.is_object() || (record.contains("All") && !record["All"].is_array())) {
        throw Engine::DataError("expected a group {\"All\": [...]}");
    }
    return nullptr;
}

void Merge(UnitContainer*, const UnitContainer*) {}

#endif

}  // namespace Game::Scripts::UnitGroups
