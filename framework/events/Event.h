#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace GeneralTools {

// A multicast notification raised synchronously. Subscribing and unsubscribing replace the handler list as
// a whole (copy on write), so a delivery always walks the list as it stood when it began: a handler added
// during delivery is first called on the next raise, and one removed during delivery is still called in
// the current one. A handler added twice is called twice; each Add returns its own id for Remove.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Handler handler) {
        auto next = std::make_shared<List>(_handlers ? *_handlers : List{});
        const Id id = ++_lastId;
        next->push_back({id, std::make_shared<Handler>(std::move(handler))});
        _handlers = std::move(next);
        return id;
    }

    // Removing an id that is not subscribed changes nothing.
    void Remove(Id id) {
        if (!_handlers) {
            return;
        }
        const auto found = std::find_if(_handlers->begin(), _handlers->end(),
                                        [id](const auto& entry) { return entry.first == id; });
        if (found == _handlers->end()) {
            return;
        }
        auto next = std::make_shared<List>(*_handlers);
        next->erase(next->begin() + (found - _handlers->begin()));
        _handlers = std::move(next);
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = _handlers;
        if (!snapshot) {
            return;
        }
        for (const auto& entry : *snapshot) {
            (*entry.second)(args...);
        }
    }

    size_t Count() const { return _handlers ? _handlers->size() : 0; }
    void Clear() { _handlers.reset(); }

private:
    // Handlers are shared so that a snapshot keeps a removed handler alive until its delivery ends.
    using List = std::vector<std::pair<Id, std::shared_ptr<Handler>>>;
    std::shared_ptr<const List> _handlers;
    Id _lastId = 0;
};

}  // namespace GeneralTools
