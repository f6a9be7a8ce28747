#pragma once

#include <memory>

#include "framework/events/Event.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

// The price steps of one class of restaurant station: each station of the class built in the level makes
// every still unbuilt one cost the next entry of its price list. Tag names the class.
template <class Tag>
class PriceStep {
public:
    // Stations of the class built so far in the level.
    static int CurrentLevel() { return _currentLevel; }
    static GeneralTools::Event<>& Purchase() { return _purchase; }

    // A station of the class was built.
    static void Built() {
        ++_currentLevel;
        _purchase.Invoke();
    }
    // The level ends for the class.
    static void Reset() {
        _currentLevel = 0;
        _purchase.Clear();
    }

    // An unbuilt station of the class follows the steps: at once (stations of the class may have been
    // built before this one was bound) and at every later build.
    class Hook {
    public:
        Hook() = default;
        Hook(const Hook&) = delete;
        Hook& operator=(const Hook&) = delete;
        // A component dropped without its End (its station model replaced by a loaded one) unhooks too.
        ~Hook() { Disarm(); }

        void Arm(BasePointModel& point);
        void Disarm() {
            if (_armed) {
                _purchase.Remove(_id);
                _armed = false;
            }
        }

    private:
        GeneralTools::Event<>::Id _id = 0;
        bool _armed = false;
    };

private:
    static inline int _currentLevel = 0;
    static inline GeneralTools::Event<> _purchase;
};

template <class Tag>
void PriceStep<Tag>::Hook::Arm(BasePointModel& point) {
    Disarm();
    if (_currentLevel > 0) {
        point.UpdateStaticPrice(_currentLevel);
    }
    // Held weakly: the handler must never reach a station model that is gone.
    std::weak_ptr<BasePointModel> weak = std::static_pointer_cast<BasePointModel>(point.shared_from_this());
    _id = _purchase.Add([weak] {
        if (const auto station = weak.lock()) {
            station->UpdateStaticPrice(_currentLevel);
        }
    });
    _armed = true;
}

}  // namespace Game::Scripts
