/*
 * Spreads items over a ring of places, one per place in turn. _currentIndex is the place for the
 * next item: AddItem uses it and then advances, while GetItem steps back first and so takes from
 * the place filled last. An empty list yields the zero vector.
 */
#include "game/presentation/views/ResourceLayout.h"

namespace Game::Scripts {

glm::vec3 ResourceLayout::GetNextItemPosition() const {
    return _list.empty() ? glm::vec3(0.0f) : _list[static_cast<size_t>(_currentIndex)].GetNextPosition();
}

glm::vec3 ResourceLayout::AddItem() {
    if (_list.empty()) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 position = _list[static_cast<size_t>(_currentIndex)].Add();
    NextPlace();
    return position;
}

glm::vec3 ResourceLayout::GetItem() {
    if (_list.empty()) {
        return glm::vec3(0.0f);
    }
    PrevPlace();
    return _list[static_cast<size_t>(_currentIndex)].Get();
}

void ResourceLayout::NextPlace() {
    if (!_list.empty()) {
        _currentIndex = (_currentIndex + 1) % static_cast<int>(_list.size());
    }
}

void ResourceLayout::PrevPlace() {
    if (!_list.empty()) {
        const int count = static_cast<int>(_list.size());
        // Adding count keeps the index from going negative: from 0 with three places, (0 - 1 + 3)
        // % 3 gives 2.
        _currentIndex = (_currentIndex - 1 + count) % count;
    }
}

}  // namespace Game::Scripts
