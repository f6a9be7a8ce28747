#pragma once

#include <memory>
#include <tuple>

#include "engine/core/Fields.h"
#include "framework/model/BaseView.h"

namespace Game::Scripts {

class MobModel;  // the allied soldier, owned by the soldier container

// One soldier slot of the barracks: the soldier holding it, or one bought for it and still on its way.
// The slot holds its soldiers weakly: a soldier that is gone leaves its slot empty.
class ArmyDot : public GeneralTools::Model::BaseView {
public:
    bool IsEmpty() const { return _mob.expired(); }
    bool IsAwaitMob() const { return !_awaitMob.expired(); }
    std::shared_ptr<MobModel> Mob() const { return _mob.lock(); }
    std::shared_ptr<MobModel> AwaitMob() const { return _awaitMob.lock(); }
    int Id() const { return _id; }

    void SetAwaitMob(const std::shared_ptr<MobModel>& mob) { _awaitMob = mob; }
    // The soldier arrives: it holds the slot and is no longer awaited.
    void SetMob(const std::shared_ptr<MobModel>& mob);
    void SetId(int id) { _id = id; }

    static constexpr auto Fields() { return std::tuple{Engine::Field("_id", &ArmyDot::_id)}; }

private:
    std::weak_ptr<MobModel> _mob;
    std::weak_ptr<MobModel> _awaitMob;
    int _id = 0;
};

}  // namespace Game::Scripts
