#pragma once

#include "framework/tools/IRandomizedByWeight.h"

namespace GeneralTools::Tools {

// A plain weight as an item of a weighted draw.
class RandomizedByWeightWrapper : public IRandomizedByWeight {
public:
    RandomizedByWeightWrapper() = default;
    explicit RandomizedByWeightWrapper(float weight) : _randomWeight(weight) {}

    float RandomWeight() const override { return _randomWeight; }
    void SetRandomWeight(float weight) { _randomWeight = weight; }

private:
    float _randomWeight = 0.0f;
};

}  // namespace GeneralTools::Tools
