#pragma once

#include <functional>
#include <vector>

namespace Engine {

// The toolkit's event with a list of listeners. Listeners bound in data (persistent ones, as a scene's
// button bindings) survive RemoveAllListeners, which drops only the ones code added at run time.
// Invoke calls the listeners as they stood when it began.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) { return Add(std::move(listener), false); }
    int AddPersistentListener(Listener listener) { return Add(std::move(listener), true); }
    void RemoveListener(int id) {
        std::erase_if(_entries, [id](const Entry& e) { return e.Id == id; });
    }
    void RemoveAllListeners() {
        std::erase_if(_entries, [](const Entry& e) { return !e.Persistent; });
    }
    int ListenerCount() const { return static_cast<int>(_entries.size()); }
    int RuntimeListenerCount() const {
        int count = 0;
        for (const Entry& e : _entries) {
            count += e.Persistent ? 0 : 1;
        }
        return count;
    }

    void Invoke(Args... args) const {
        const std::vector<Entry> entries = _entries;
        for (const Entry& entry : entries) {
            entry.Callback(args...);
        }
    }

private:
    struct Entry {
        int Id;
        bool Persistent;
        Listener Callback;
    };
    int Add(Listener listener, bool persistent) {
        _entries.push_back({_nextId, persistent, std::move(listener)});
        return _nextId++;
    }

    std::vector<Entry> _entries;
    int _nextId = 1;
};

}  // namespace Engine
