#pragma once

#include "framework/events/Event.h"

namespace Game::Scripts {

// A purchase row of a window (the staff purchase row).
class IPurchaseUI {
public:
    virtual ~IPurchaseUI() = default;
    virtual GeneralTools::Event<>& OnPurchase() = 0;
    virtual void UpdateItem() = 0;
};

}  // namespace Game::Scripts
