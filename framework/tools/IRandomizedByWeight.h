#pragma once

namespace GeneralTools::Tools {

// An item of a weighted draw.
class IRandomizedByWeight {
public:
    virtual ~IRandomizedByWeight() = default;
    // The item's weight: its share of the total; 0 or more.
    virtual float RandomWeight() const = 0;
};

}  // namespace GeneralTools::Tools
