#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/model/BaseComponentOf.h"
#include "game/core/enums/MiningToolType.h"
#include "game/presentation/views/parts/MiningTool.h"

namespace Game::Scripts {

class InteractableObjectModel;
class UnitMiningComponentView;
class UnitModel;

// The player's tools: the gun, the axe, the pickaxe and the fishing rod. It keeps the objects whose reach
// the player stands in, takes the tool that the nearest of them asks for (the gun when there is none, or as
// soon as an enemy is within attack range), raises or lowers the tool-holding animation layer, switches the
// hit collider of the tool in hand on the tool animation's events and shows each tool's upgrade level.
class UnitMiningComponent : public GeneralTools::Model::BaseComponentOf<UnitModel> {
public:
    // The animation layer that holds a tool in hand.
    static constexpr int TOOL_LAYER = 2;
    // Seconds over which the tool layer drops when the last object leaves the reach.
    static constexpr float TOOL_LAYER_FADE = 0.4f;

    explicit UnitMiningComponent(UnitModel* model);

    // The first tool of that type, or null.
    const MiningTool* GetTool(MiningToolType type) const;
    // The tool in hand, or null (before the first switch, or without tools).
    const MiningTool* ActiveTool() const;
    void SwitchTool(MiningToolType type);

    // An object's reach was entered or left. The same object may be in the list more than once; leaving
    // takes one entry out.
    void AddObject(InteractableObjectModel& object);
    void RemoveObject(InteractableObjectModel& object);
    // Shows the model of the tool's present upgrade level and hides the others.
    void UpgradeToolLevel(MiningToolType type);

    // The tool animation's events: the hit collider of the tool in hand.
    void EnableToolCollider();
    void DisableToolCollider();

    void Update(float deltaTime) override;

    // The objects in reach, nearest first; objects that are gone are left out.
    std::vector<std::shared_ptr<InteractableObjectModel>> ObjectsInReach() const;

private:
    void LoadToolsLevels();
    void DetectTool();
    // Orders the objects in reach by their squared distance from the character, nearest first.
    void SortObjects();
    // The object that decides the tool: the nearest one that still exists.
    std::shared_ptr<InteractableObjectModel> FirstObject();
    void SetToolCollider(bool enabled);

    Engine::Ref<UnitMiningComponentView> _componentView;
    std::vector<std::weak_ptr<InteractableObjectModel>> _activeInteractableObjects;
    // Index of the tool in hand in the view part's list.
    std::optional<size_t> _activeTool;
};

}  // namespace Game::Scripts
