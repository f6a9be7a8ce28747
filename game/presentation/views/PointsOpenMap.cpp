/*
 * Reveals groups of stations one after another. StartMe opens the finished groups and the current
 * one and subscribes to those not finished; a build then leads through OnPointBuilded and Complete
 * to OnLevelComplete, which raises the level parameter and opens the next group. Station models
 * can outlive this object, so the destructor clears the subscriptions.
 */
#include "game/presentation/views/PointsOpenMap.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/world/BasePointModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::PointsOpenMap)

namespace Game::Scripts {

PointsOpenMap::~PointsOpenMap() {
    Clear();
}

void PointsOpenMap::StartMe() {
    if (!_openMapParam) {
        _openMapParam = std::make_shared<GameParam>(GameParamType::MapOpenLevel, 1.0f);
        _openMapParam->SetLevel(1);
    }
    const int opened = _openMapParam->Level();
    // With fewer than two groups there is no sequence to run, and nothing is opened or subscribed.
    if (PointsOpenQueue.size() < 2) {
        return;
    }
    Clear();
    // The level is also the index of the current group: at level 1 with four groups, group 0 opens
    // here, groups 1 to 3 are listened to, and group 1 opens last.
    for (int i = 0; i < opened && i < static_cast<int>(PointsOpenQueue.size()); ++i) {
        PointsOpenQueue[static_cast<size_t>(i)].Open();
    }
    for (int i = opened; i < static_cast<int>(PointsOpenQueue.size()); ++i) {
        OpenMapLevel& level = PointsOpenQueue[static_cast<size_t>(i)];
        _completeHandlers.push_back(level.Complete.Add([this](int index) { OnLevelComplete(index); }));
        level.Start(i);
    }
    if (opened < static_cast<int>(PointsOpenQueue.size())) {
        PointsOpenQueue[static_cast<size_t>(opened)].Open();
    }
}

void PointsOpenMap::Clear() {
    for (size_t i = 0; i < PointsOpenQueue.size(); ++i) {
        PointsOpenQueue[i].UnSubscribe();
    }
    _completeHandlers.clear();
    for (OpenMapLevel& level : PointsOpenQueue) {
        level.Complete.Clear();
    }
}

void PointsOpenMap::OnLevelComplete(int index) {
    // Unsubscribed first, so that another station built in a finished group does not raise the
    // level again.
    PointsOpenQueue[static_cast<size_t>(index)].UnSubscribe();
    _openMapParam->IncLevel();
    const int next = _openMapParam->Level();
    if (next < static_cast<int>(PointsOpenQueue.size())) {
        PointsOpenQueue[static_cast<size_t>(next)].Open();
    }
}

const std::vector<Engine::Ref<BasePointView>>& PointsOpenMap::OpenMapLevel::Watched() const {
    return OpenType == PointOpenLevelType::Concrete ? ConcretePoints : Points;
}

void PointsOpenMap::OpenMapLevel::Start(int index) {
    _index = index;
    for (const auto& view : Watched()) {
        BasePointView* live = view.Get();
        const auto model = live ? live->Model() : nullptr;
        if (model) {
            // The handler captures this group's address, so PointsOpenQueue must not be resized or
            // reordered while subscriptions exist.
            _subscriptions.emplace_back(model,
                                        model->OnBuilded.Add([this](BasePointModel*) { OnPointBuilded(); }));
        }
    }
}

void PointsOpenMap::OpenMapLevel::UnSubscribe() {
    for (auto& [weakModel, id] : _subscriptions) {
        // Models are held weakly; one already destroyed took its event with it and needs no
        // removal.
        if (const auto model = weakModel.lock()) {
            model->OnBuilded.Remove(id);
        }
    }
    _subscriptions.clear();
}

void PointsOpenMap::OpenMapLevel::Open() {
    for (const auto& view : Points) {
        if (BasePointView* live = view.Get()) {
            live->Owner()->SetActive(true);
        }
    }
}

bool PointsOpenMap::OpenMapLevel::AllBuilt(const std::vector<Engine::Ref<BasePointView>>& views) const {
    for (const auto& view : views) {
        BasePointView* live = view.Get();
        const auto model = live ? live->Model() : nullptr;
        // A view that is gone or has no model counts as not built, which holds the group back.
        if (!model || !model->Builded()) {
            return false;
        }
    }
    return true;
}

void PointsOpenMap::OpenMapLevel::OnPointBuilded() {
    // Any finishes on the first build among Points; otherwise all watched stations must be built,
    // so two out of three do not complete the group.
    if (OpenType == PointOpenLevelType::Any || AllBuilt(Watched())) {
        Complete.Invoke(_index);
    }
}

}  // namespace Game::Scripts
