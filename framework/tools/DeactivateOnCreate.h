#pragma once

#include "framework/pooling/BaseBehaviour.h"

namespace GeneralTools::Tools {

// Hides its own object as soon as the engine creates it (placed by scenes and templates).
class DeactivateOnCreate : public Pooling::BaseBehaviour {
protected:
    void Awake() override;
};

}  // namespace GeneralTools::Tools
