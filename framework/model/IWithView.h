#pragma once

namespace GeneralTools::Model {

// Marks a type that has a view. It has no members.
class IWithView {
public:
    virtual ~IWithView() = default;
};

}  // namespace GeneralTools::Model
