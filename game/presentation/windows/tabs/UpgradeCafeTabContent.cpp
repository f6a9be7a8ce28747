/*
 * Fills the restaurant panel with upgrade rows and waiter rows, and plays out a waiter purchase.
 * StartMe needs Bind to have run; it hooks level changes, then makes both kinds of row. A purchase
 * in a waiter row leads to OnWaiterPurchase, which hides the window and schedules the camera moves
 * and the build. FinishPurchase is the shared way out of that state, reached from the last step,
 * from a level change or from another purchase. The value in _purchasing marks that a paid post
 * may still have to be built.
 */
#include "game/presentation/windows/tabs/UpgradeCafeTabContent.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/pooling/Pool.h"
#include "game/core/BalanceAccess.h"

namespace Game::Scripts {

namespace {

// The stations whose parameters the tab sells, in the order their rows list them.
constexpr PointType SOLD_STATIONS[] = {PointType::Fisherman, PointType::Cook, PointType::CookOut,
                                       PointType::Delivery};

bool Sold(PointType type) {
    return std::find(std::begin(SOLD_STATIONS), std::end(SOLD_STATIONS), type) != std::end(SOLD_STATIONS);
}

}  // namespace

void UpgradeCafeTabContent::StartMe() {
    // Without a game the call leaves _started false, so a later call after Bind can still do the
    // work.
    if (_started || !_shop || !_restaurant) {
        return;
    }
    _started = true;
    Engine::Ref<UpgradeCafeTabContent> self(this);
    _levelHook = _restaurant->OnLevelChanged([self] {
        if (self) {
            self->LoadNextLevel();
        }
    });
    CheckWaiterComponents();
    UpdatePointsParams();
}

void UpgradeCafeTabContent::CheckWaiterComponents() {
    // After a level change the old hooks belong to the posts listed before, so they go before new
    // ones are added.
    UnhookBuilds();
    Engine::Ref<UpgradeCafeTabContent> self(this);
    for (const StationKey& point : _restaurant->Stations(PointType::Waiter)) {
        if (_restaurant->IsBuilt(point)) {
            continue;
        }
        if (_restaurant->SellsWaiter(point)) {
            auto* row =
                GeneralTools::Pooling::Pool::Pop<PurchaseWaiterUI>(_contentContainer.Get(), true, true);
            if (row != nullptr) {
                // Each new row goes to the top, which puts waiter rows above the parameter rows
                // and reverses the posts' order: unbuilt posts A, then B, show as B, then A.
                row->SetAsFirstSibling();
                row->Init(_shop, _restaurant, point);
                Engine::Ref<PurchaseWaiterUI> rowRef(row);
                row->OnPurchase().Add([self, rowRef, point] {
                    if (self && rowRef) {
                        self->OnWaiterPurchase(*rowRef.Get(), point);
                    }
                });
                _waitersItems.emplace_back(row);
            }
        }
        // Hooked for every unbuilt post, sold here or not, because a finished build can change
        // what the other rows may offer.
        _buildHooks.push_back(_restaurant->WhenBuilt(point, [self] {
            if (self) {
                self->UpdateContent();
            }
        }));
    }
}

void UpgradeCafeTabContent::UpdatePointsParams() {
    Engine::Ref<UpgradeCafeTabContent> self(this);
    for (const PointProgression& progression : CurrentBalance().PointProgressions) {
        const GameParamType type = progression.Param.Param;
        // Price progressions get no row of their own; UpgradePointParamUI looks them up for the
        // parameter they belong to.
        if (type == GameParamType::CapacityPrice || type == GameParamType::SpawnDelayPrice) {
            continue;
        }
        std::vector<StationKey> points;
        for (const PointType pointType : progression.Points) {
            if (!Sold(pointType)) {
                continue;
            }
            const auto stations = _restaurant->Stations(pointType);
            points.insert(points.end(), stations.begin(), stations.end());
        }
        if (points.empty()) {
            continue;
        }
        std::shared_ptr<GameParam> param;
        // Searches from the last station back and stops at the first that has the parameter: for
        // A, B and C where only A and B have it, B's is used. If none has it, the row is still
        // made and says "Coming soon".
        for (auto point = points.rbegin(); point != points.rend() && !param; ++point) {
            param = _restaurant->StationParam(*point, type, false);
        }
        auto* row =
            GeneralTools::Pooling::Pool::Pop<UpgradePointParamUI>(_contentContainer.Get(), true, true);
        if (row == nullptr) {
            continue;
        }
        // The row keeps the address of the progression, so the balance's list must stay in place
        // as long as the row uses it.
        row->Init(_shop, _restaurant, &progression, std::move(param), std::move(points));
        row->OnPurchase.Add([self] {
            if (self) {
                self->UpdateContent();
            }
        });
        _pointItems.emplace_back(row);
    }
}

void UpgradeCafeTabContent::UpdateContent() {
    for (const auto& row : _pointItems) {
        if (UpgradePointParamUI* live = row.Get()) {
            live->UpdateItem();
        }
    }
    for (const auto& row : _waitersItems) {
        PurchaseWaiterUI* live = row.Get();
        if (live == nullptr) {
            continue;
        }
        // A post built meanwhile (paid in on the map) has nothing left to sell.
        if (live->WaiterPost() && _restaurant && _restaurant->IsBuilt(*live->WaiterPost())) {
            // Only hidden: the row stays in _waitersItems until ClearWaiterRows returns it to the
            // pool.
            live->Owner()->SetActive(false);
        }
        live->UpdateItem();
    }
}

void UpgradeCafeTabContent::LoadNextLevel() {
    // Ended before the posts are listed, so that the post already paid for is built by then and is
    // not offered again. The parameter rows are kept and only redrawn.
    FinishPurchase();
    ClearWaiterRows();
    CheckWaiterComponents();
    UpdateContent();
}

void UpgradeCafeTabContent::ClearWaiterRows() {
    for (const auto& row : _waitersItems) {
        if (PurchaseWaiterUI* live = row.Get()) {
            // Cleared before pooling: CheckWaiterComponents adds a handler each time it takes a
            // row, so a row kept with its old one would answer a single purchase twice.
            live->Clear();
            GeneralTools::Pooling::Pool::PushToPool(live);
        }
    }
    _waitersItems.clear();
}

void UpgradeCafeTabContent::UnhookBuilds() {
    for (const auto& unhook : _buildHooks) {
        unhook();
    }
    _buildHooks.clear();
}

void UpgradeCafeTabContent::OnWaiterPurchase(PurchaseWaiterUI& row, StationKey point) {
    // _purchasing and _sequence hold one purchase, so one that is still playing is completed
    // before its values are overwritten.
    FinishPurchase();
    row.Owner()->SetActive(false);
    UpdateContent();
    _shop->InputOff();
    SetWindowShown(false);
    _purchasing = point;
    Engine::Ref<UpgradeCafeTabContent> self(this);
    // The constants are gaps between steps, not times from the start, so each is added to the
    // last: 0.5, then 0.5 + 1.0 = 1.5, then 3.5, then 4.0.
    float at = TURN_TO_POST_SECONDS;
    _sequence = Engine::Tweens::CreateSequence();
    _sequence.InsertCallback(at, [self, point] {
        if (self) {
            self->_restaurant->FollowStation(point);
        }
    });
    at += BUILD_SECONDS;
    _sequence.InsertCallback(at, [self, point] {
        // The post may have been built by other means during the wait, so it is checked again.
        if (self && !self->_restaurant->IsBuilt(point)) {
            self->_restaurant->BuildStation(point);
        }
    });
    at += TURN_BACK_SECONDS;
    _sequence.InsertCallback(at, [self] {
        if (self) {
            self->_restaurant->FollowPlayer();
        }
    });
    at += GIVE_BACK_SECONDS;
    _sequence.InsertCallback(at, [self] {
        if (self) {
            // The sequence is ending by itself: nothing left to kill.
            self->_sequence = Engine::Sequence();
            self->FinishPurchase();
        }
    });
}

void UpgradeCafeTabContent::FinishPurchase() {
    if (!_purchasing) {
        return;
    }
    const StationKey point = *_purchasing;
    // Reset before the calls below: BuildStation can set off the build hooks, and a nested
    // FinishPurchase then returns at its first check. The post was copied first for the same
    // reason.
    _purchasing.reset();
    // Stops the steps still to come, which would otherwise turn the camera away again after the
    // window is back.
    _sequence.Kill();
    if (_restaurant) {
        // True only when the sequence was cut short before its build step; after a full run the
        // post already stands.
        if (!_restaurant->IsBuilt(point)) {
            _restaurant->BuildStation(point);
        }
        _restaurant->FollowPlayer();
    }
    SetWindowShown(true);
    if (_shop) {
        _shop->InputOn();
    }
}

void UpgradeCafeTabContent::SetWindowShown(bool shown) {
    if (Engine::SceneObject* window = _window.Get()) {
        // Switches the object itself, past the window's Open and Close, so hiding it for the
        // camera does not count as closing it.
        window->SetActive(shown);
    }
}

void UpgradeCafeTabContent::OnDestroy() {
    // The scene goes: nothing may build or turn the camera any more.
    _purchasing.reset();
    _sequence.Kill();
    UnhookBuilds();
    // Empty when StartMe never found a game to hook.
    if (_levelHook) {
        _levelHook();
        _levelHook = nullptr;
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UpgradeCafeTabContent)
