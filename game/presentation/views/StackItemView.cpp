/*
 * Releases an item's slot on pickup; repeated calls do nothing.
 */
#include "game/presentation/views/StackItemView.h"

namespace Game::Scripts {

void StackItemView::OnPickUp() {
    if (_point != nullptr) {
        _point->SetOwner(nullptr);
        _point = nullptr;
    }
}

}  // namespace Game::Scripts
