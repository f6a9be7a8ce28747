#pragma once

namespace GeneralTools::Pooling {

// A pooled object that wants to know when it is parked.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnPushedBackToPool() = 0;
};

}  // namespace GeneralTools::Pooling
