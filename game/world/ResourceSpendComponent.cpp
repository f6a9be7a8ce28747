/*
 * Pays a cost into a zone in small takes. SetCost prepares the list and a credit meter, StartSpend
 * keeps one SpendLoop going, and the loop passes an item index to TakeFrom, which charges the
 * payer and launches a coin or a resource item. Each cost item has two counts: FakeAmount falls
 * when a take is made and Amount when it is credited, so the difference is still in the air. The
 * meter's events come back as OnUpdated and OnCompleted. Until SetCost is called the loop only
 * ticks.
 */
#include "game/world/ResourceSpendComponent.h"

#include <algorithm>

#include "engine/async/Awaitables.h"
#include "engine/async/Routines.h"
#include "framework/tools/Random.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/interfaces/GameServices.h"

namespace Game::Scripts {

namespace {
// Takes start a little above the payer's feet.
constexpr glm::vec3 TAKE_OFFSET{0.0f, 1.0f / 3.5f, 0.0f};
}  // namespace

ResourceSpendComponent::ResourceSpendComponent(GeneralTools::Model::BaseModel* model,
                                               std::shared_ptr<ISpendPayer> payer,
                                               std::shared_ptr<ISpendFlights> flights)
    : BaseComponent(model),
      _payer(payer ? std::move(payer) : GameServices::Tiles().SpendPayer()),
      _flights(flights ? std::move(flights) : GameServices::Tiles().SpendFlights()),
      _alive(std::make_shared<ResourceSpendComponent*>(this)) {
    if (const GameBalance* balance = GameBalance::Instance()) {
        _spendDelay = balance->SpendMoneyDelay;
    }
}

ResourceSpendComponent::~ResourceSpendComponent() = default;

CollectableItemType ResourceSpendComponent::ItemKindOf(GameParamType resource) {
    switch (resource) {
        case GameParamType::Food:
        case GameParamType::Fish:
            return CollectableItemType::Fish;
        case GameParamType::Wood:
            return CollectableItemType::Wood;
        case GameParamType::Stone:
            return CollectableItemType::Stone;
        case GameParamType::Iron:
            return CollectableItemType::Iron;
        case GameParamType::Skins:
            return CollectableItemType::Skins;
        default:
            return CollectableItemType::None;
    }
}

// Takes shrink with the rest: 250 gives 25, cut to 10; 57 gives 5; 7 gives 0, raised to 1. An
// amount of 0 would also give 1, so SpendLoop has to pass over items with nothing left to take.
int ResourceSpendComponent::TakeOf(int fakeAmount) {
    return std::clamp(fakeAmount / 10, 1, 10);
}

void ResourceSpendComponent::SetCost(std::shared_ptr<CostList> cost) {
    _cost = cost ? std::move(cost) : std::make_shared<CostList>();
    float total = 0.0f;
    // Amount holds what has not been credited yet, so a partly paid list resumes there: an item at
    // 12 has 12 to take and adds 12 to the meter's target.
    for (CostData& item : *_cost) {
        item.FakeAmount = item.Amount;
        total += static_cast<float>(item.Amount);
    }
    _purchaseProgress = std::make_shared<GameProgress>(GameParamType::Progress, total, false);
    std::weak_ptr<ResourceSpendComponent*> alive = _alive;
    _purchaseProgress->UpdatedEvent.Add([alive] {
        if (auto self = alive.lock()) {
            (*self)->OnUpdated.Invoke();
        }
    });
    _purchaseProgress->CompletedEvent.Add([alive] {
        if (auto self = alive.lock()) {
            (*self)->OnProgressCompleted();
        }
    });
}

void ResourceSpendComponent::StartSpend() {
    if (_ended) {
        return;
    }
    // A payer who leaves and returns within one tick finds the old loop still waiting, and raising
    // the flag lets it carry on. A second loop beside it would double the takes.
    _spend = true;
    if (!_loopRunning) {
        Engine::Routines::Start(SpendLoop(), _loopCancel.Token());
    }
}

void ResourceSpendComponent::StopSpend() {
    _spend = false;
}

void ResourceSpendComponent::End() {
    StopSpend();
    _ended = true;
    // Cancelling can end the loop before its own last line, so the running flag is cleared here
    // too.
    _loopCancel.Cancel();
    _loopRunning = false;
    // Items still in the air find the component gone.
    _alive.reset();
}

Engine::Task ResourceSpendComponent::SpendLoop() {
    _loopRunning = true;
    // The round over the cost items: index -1 is before the first item, an index at the end is past the
    // last one; "current" is the item at the index when there is one.
    std::ptrdiff_t index = -1;
    const auto count = [this] { return _cost ? static_cast<std::ptrdiff_t>(_cost->size()) : 0; };
    const auto hasCurrent = [&] { return index >= 0 && index < count(); };
    const auto moveNext = [&] {
        if (index < count()) {
            ++index;
        }
        return hasCurrent();
    };

    const auto tick = [this] { return Engine::WaitSeconds(static_cast<float>(_spendDelay)); };
    while (_spend) {
        if (!_payer || _payer->IsMoving()) {
            co_await tick();
            continue;
        }
        // A used-up item at the index is stepped over at once, but a used-up one right after it
        // costs a tick. With two open items a round lasts three ticks: take the first, take the
        // second, rest past the end.
        if (!hasCurrent() || (*_cost)[static_cast<size_t>(index)].FakeAmount == 0) {
            if (!moveNext()) {
                // Past the last item: the round begins again after a rest of one tick.
                index = -1;
                co_await tick();
                continue;
            }
            if ((*_cost)[static_cast<size_t>(index)].FakeAmount == 0) {
                co_await tick();
                continue;
            }
        }
        // A take that cannot be afforded passes the item over; either way the round moves on.
        if (TakeFrom(static_cast<size_t>(index))) {
            _payer->OnTake();
        }
        moveNext();
        co_await tick();
    }
    _loopRunning = false;
}

bool ResourceSpendComponent::TakeFrom(size_t index) {
    CostData& item = (*_cost)[index];
    const int rate = TakeOf(item.FakeAmount);
    if (!_payer->IsEnough(item.Resource, rate)) {
        return false;
    }
    // The payment and FakeAmount change before the flight starts, so the next take is sized by
    // what remains and does not count the same units twice.
    _payer->Spend(item.Resource, rate);
    item.FakeAmount -= rate;
    const glm::vec3 from = _payer->Position() + TAKE_OFFSET;
    if (item.Resource == GameParamType::Soft) {
        _flights->FlyCoin(from, _targetPosition);
        // Amount drops before the credit, because the credit raises OnUpdated and its listeners
        // read the amounts to show what is left.
        item.Amount -= rate;
        Credit(_purchaseProgress, rate);
        return true;
    }
    using GeneralTools::Tools::Random;
    const glm::vec3 jumpPoint =
        _targetPosition +
        glm::vec3(Random::Range(-0.3f, 0.3f), Random::Range(0.2f, 0.4f), Random::Range(0.1f, 0.5f));
    // The landing may come after End or after the list is gone; weak references let the callback
    // notice without keeping either alive.
    std::weak_ptr<ResourceSpendComponent*> alive = _alive;
    std::weak_ptr<CostList> cost = _cost;
    _flights->FlyItem(ItemKindOf(item.Resource), from, _targetTransform.Get(), jumpPoint,
                      [alive, cost, index, rate] {
                          auto self = alive.lock();
                          auto list = cost.lock();
                          if (!self || !list || index >= list->size()) {
                              return;
                          }
                          (*list)[index].Amount -= rate;
                          (*self)->Credit((*self)->_purchaseProgress, rate);
                      });
    return true;
}

void ResourceSpendComponent::Credit(const std::shared_ptr<GameProgress>& progress, int amount) {
    // A completed meter ignores further credits, so late items only lower their item's amount.
    if (progress && !progress->IsCompleted()) {
        progress->Change(static_cast<float>(amount), true);
    }
}

void ResourceSpendComponent::OnProgressCompleted() {
    // Spending stops first, so OnCompleted listeners see IsSpending as false; the loop ends at its
    // next wake-up.
    StopSpend();
    OnCompleted.Invoke();
}

}  // namespace Game::Scripts
