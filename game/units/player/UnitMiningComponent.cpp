/*
 * Chooses which tool the player's unit holds from the interactable objects around it. AddObject
 * and RemoveObject keep a list of weak references sorted by distance, and each change, like each
 * Update without an enemy target, runs DetectTool, which compares the front object's wanted tool
 * with the one in hand. SwitchTool then changes the visible model and the active index, while the
 * animation layer is set separately, because some tools are raised a step later. Tools and their
 * level models belong to the view part; without it the methods that handle tools do nothing.
 */
#include "game/units/player/UnitMiningComponent.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "framework/model/Models.h"
#include "game/core/enums/ToolLevelParam.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/UnitView.h"
#include "game/presentation/views/parts/UnitMiningComponentView.h"
#include "game/units/UnitModel.h"
#include "game/world/InteractableObjectModel.h"

namespace Game::Scripts {

namespace {

// Says when DetectTool sets the tool layer to full weight: in the same call as the switch, in a
// later call, or not at all for this object.
enum class ToolHandling { None, RaiseAtOnce, RaiseNextFrame };

// Trees, stones and iron are worked with the tool raised at once; the rod is raised by the next frame's
// check, once it is in hand; spawners and station characters take no tool.
ToolHandling HandlingOf(InteractableObjectType type) {
    switch (type) {
        case InteractableObjectType::SmallWood:
        case InteractableObjectType::MiddleWood:
        case InteractableObjectType::BigWood:
        case InteractableObjectType::SmallStone:
        case InteractableObjectType::MiddleStone:
        case InteractableObjectType::BigStone:
        case InteractableObjectType::SmallIron:
        case InteractableObjectType::MiddleIron:
        case InteractableObjectType::BigIron:
            return ToolHandling::RaiseAtOnce;
        case InteractableObjectType::Fish:
        case InteractableObjectType::NightFish:
            return ToolHandling::RaiseNextFrame;
        default:
            return ToolHandling::None;
    }
}

// Squared distance gives the same order as the real one without a square root: an offset of (3, 0,
// 4) gives 25 for a distance of 5.
float SqrDistance(const InteractableObjectModel& object, const glm::vec3& from) {
    const auto* view = object.View();
    if (view == nullptr) {
        // An object without a view has no place; it counts as the farthest.
        return std::numeric_limits<float>::infinity();
    }
    const glm::vec3 offset = view->GetTransform()->Position() - from;
    return glm::dot(offset, offset);
}

}  // namespace

UnitMiningComponent::UnitMiningComponent(UnitModel* model) : BaseComponentOf(model) {
    UnitView* view = model->View();
    if (view == nullptr) {
        // A unit whose spawn found no view never updates; the failed spawn is the fault, not a missing part.
        return;
    }
    auto* part =
        dynamic_cast<UnitMiningComponentView*>(view->FindViewComponent(UnitComponentType::MiningComponent));
    if (part == nullptr) {
        Engine::Log::Error("Can`t find UnitComponentView type of {0}",
                           Engine::EnumName(UnitComponentType::MiningComponent));
        return;
    }
    // The reference has to be set before the two calls below, since both reach the tools through
    // it. SwitchTool(None) then hides the other tools and takes the gun in hand, so ActiveTool has
    // an answer from the start if the part lists a gun.
    _componentView = part;
    LoadToolsLevels();
    SwitchTool(MiningToolType::None);
}

const MiningTool* UnitMiningComponent::GetTool(MiningToolType type) const {
    const UnitMiningComponentView* part = _componentView.Get();
    if (part == nullptr) {
        return nullptr;
    }
    for (const MiningTool& tool : part->Tools()) {
        if (tool.Type == type) {
            return &tool;
        }
    }
    return nullptr;
}

const MiningTool* UnitMiningComponent::ActiveTool() const {
    const UnitMiningComponentView* part = _componentView.Get();
    // The index is checked against the present size of the part's list, so an index beyond its end
    // reads as no tool instead of running past it.
    if (part == nullptr || !_activeTool || *_activeTool >= part->Tools().size()) {
        return nullptr;
    }
    return &part->Tools()[*_activeTool];
}

void UnitMiningComponent::SwitchTool(MiningToolType type) {
    const UnitMiningComponentView* part = _componentView.Get();
    if (part == nullptr) {
        return;
    }
    // The collider must go off before _activeTool changes, because SetToolCollider works on the
    // tool in hand. Done after the loop, it would reach the new tool and could leave the old one's
    // collider enabled.
    DisableToolCollider();
    const auto& tools = part->Tools();
    for (size_t i = 0; i < tools.size(); ++i) {
        Engine::SceneObject* shown = tools[i].Tool.Get();
        // An entry without a scene object can still become the active tool; it just shows nothing.
        if (shown != nullptr) {
            shown->SetActive(false);
        }
        if (tools[i].Type == type) {
            _activeTool = i;
            if (shown != nullptr) {
                shown->SetActive(true);
            }
        }
    }
}

void UnitMiningComponent::AddObject(InteractableObjectModel& object) {
    // Held weakly: an object's tile may be rebuilt while the player stands in its reach.
    if (auto shared = std::static_pointer_cast<InteractableObjectModel>(object.weak_from_this().lock())) {
        _activeInteractableObjects.push_back(std::move(shared));
    }
    // The order is refreshed here and in RemoveObject, not in Update, so walking about within the
    // same reaches does not re-sort the list.
    SortObjects();
    DetectTool();
}

void UnitMiningComponent::RemoveObject(InteractableObjectModel& object) {
    // Compares addresses of the objects still alive; an expired entry locks to null and cannot
    // match. Only the first match is erased, so an object added twice needs two removals before it
    // stops counting.
    const auto found = std::find_if(_activeInteractableObjects.begin(), _activeInteractableObjects.end(),
                                    [&object](const std::weak_ptr<InteractableObjectModel>& entry) {
                                        return entry.lock().get() == &object;
                                    });
    if (found != _activeInteractableObjects.end()) {
        _activeInteractableObjects.erase(found);
    }
    SortObjects();
    DetectTool();
}

void UnitMiningComponent::UpgradeToolLevel(MiningToolType type) {
    const MiningTool* tool = GetTool(type);
    if (tool == nullptr) {
        return;
    }
    // With -1 no index matches, so a tool type without a level parameter has all its level models
    // hidden. Otherwise levels count from 1 and indices from 0: level 3 gives index 2, which shows
    // the third model and hides the rest.
    int levelIndex = -1;
    const GameParamType levelParam = ToolLevelParam(type);
    if (levelParam != GameParamType::None) {
        levelIndex = GameServices::Current().ParamLevel(levelParam) - 1;
    }
    for (size_t i = 0; i < tool->ToolLevels.size(); ++i) {
        if (Engine::SceneObject* level = tool->ToolLevels[i].Get()) {
            level->SetActive(static_cast<int>(i) == levelIndex);
        }
    }
}

void UnitMiningComponent::EnableToolCollider() {
    SetToolCollider(true);
}

void UnitMiningComponent::DisableToolCollider() {
    SetToolCollider(false);
}

void UnitMiningComponent::SetToolCollider(bool enabled) {
    const MiningTool* tool = ActiveTool();
    if (tool == nullptr) {
        return;
    }
    if (Engine::Collider* collider = tool->Collider.Get()) {
        collider->SetEnabled(enabled);
    }
}

void UnitMiningComponent::Update(float /*deltaTime*/) {
    if (!_componentView.Get()) {
        return;
    }
    UnitModel* unit = Model();
    // DetectTool returns at once while there is a target, so the two branches do not compete. When
    // the target is gone, the next Update picks the tool for the nearest object again.
    if (!unit->HasTarget()) {
        DetectTool();
    } else if (const MiningTool* tool = ActiveTool(); tool != nullptr && tool->Type != MiningToolType::None) {
        // An enemy within attack range: the gun comes out at once.
        unit->SetLayerWeight(TOOL_LAYER, 0.0f);
        SwitchTool(MiningToolType::None);
    }
}

void UnitMiningComponent::LoadToolsLevels() {
    // Sets the starting level models of these three types only; a later upgrade has to call
    // UpgradeToolLevel for its type.
    for (const MiningToolType type : {MiningToolType::None, MiningToolType::Axe, MiningToolType::Pick}) {
        UpgradeToolLevel(type);
    }
}

void UnitMiningComponent::DetectTool() {
    UnitModel* unit = Model();
    if (!_componentView.Get() || unit->HasTarget() || !unit->Alive()) {
        return;
    }
    const MiningTool* active = ActiveTool();
    // No tool in hand is treated as the gun here. The test further down also checks the pointer,
    // so an object that asks for the gun still gets a real switch when nothing is held.
    const MiningToolType activeType = active != nullptr ? active->Type : MiningToolType::None;
    const auto object = FirstObject();
    if (!object) {
        if (activeType != MiningToolType::None) {
            // The layer fades over TOOL_LAYER_FADE here, whereas an enemy target drops it without
            // a fade time in Update. The check on the active type makes this run once, as the gun
            // is in hand afterwards.
            unit->SetLayerWeight(TOOL_LAYER, 0.0f, TOOL_LAYER_FADE);
            SwitchTool(MiningToolType::None);
        }
        return;
    }
    const InteractableObjectData* data = object->Data();
    if (data == nullptr) {
        // Without its balance record the object asks for no tool.
        return;
    }
    const MiningToolType wanted = data->InteractableTool;
    // This is also where the rod gets raised. The first call with a fish in front only switches to
    // the rod; the next one finds the wanted type already in hand and sets the layer to 1.
    if (active != nullptr && activeType == wanted) {
        unit->SetLayerWeight(TOOL_LAYER, 1.0f);
        return;
    }
    switch (HandlingOf(object->ObjectType())) {
        case ToolHandling::RaiseAtOnce:
            SwitchTool(wanted);
            unit->SetLayerWeight(TOOL_LAYER, 1.0f);
            break;
        case ToolHandling::RaiseNextFrame:
            SwitchTool(wanted);
            break;
        // Such an object changes nothing: the tool in hand and the layer weight stay as they were.
        case ToolHandling::None:
            break;
    }
}

void UnitMiningComponent::SortObjects() {
    // Expired entries have to go before the sort, because the comparison dereferences lock()
    // without a null check.
    std::erase_if(_activeInteractableObjects,
                  [](const std::weak_ptr<InteractableObjectModel>& entry) { return entry.expired(); });
    const UnitView* view = Model()->View();
    // Without a view the distances are measured from the world origin, so the list still has a
    // defined order.
    const glm::vec3 from = view != nullptr ? view->GetTransform()->Position() : glm::vec3(0.0f);
    // Nearest first, so the object closest to the character decides the tool; equal distances keep the
    // order in which the objects came into reach.
    std::stable_sort(_activeInteractableObjects.begin(), _activeInteractableObjects.end(),
                     [&from](const std::weak_ptr<InteractableObjectModel>& a,
                             const std::weak_ptr<InteractableObjectModel>& b) {
                         return SqrDistance(*a.lock(), from) < SqrDistance(*b.lock(), from);
                     });
}

std::shared_ptr<InteractableObjectModel> UnitMiningComponent::FirstObject() {
    // Objects are rebuilt with their tiles; one that is gone no longer decides anything.
    std::erase_if(_activeInteractableObjects,
                  [](const std::weak_ptr<InteractableObjectModel>& entry) { return entry.expired(); });
    // Returns a shared pointer, so the object stays alive while the caller works with it, even if
    // its tile lets go of it meanwhile.
    return _activeInteractableObjects.empty() ? nullptr : _activeInteractableObjects.front().lock();
}

std::vector<std::shared_ptr<InteractableObjectModel>> UnitMiningComponent::ObjectsInReach() const {
    std::vector<std::shared_ptr<InteractableObjectModel>> objects;
    // Being const, this skips expired entries instead of erasing them. An object that was added
    // twice appears twice in the result.
    for (const auto& entry : _activeInteractableObjects) {
        if (auto object = entry.lock()) {
            objects.push_back(std::move(object));
        }
    }
    return objects;
}

}  // namespace Game::Scripts
