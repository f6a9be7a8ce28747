#pragma once

#include <memory>

namespace GeneralTools::Model {

class BaseModel;

// A view through which a model hands itself over.
class IWithModel {
public:
    virtual ~IWithModel() = default;
    virtual void SetModel(std::shared_ptr<BaseModel> model) = 0;
};

}  // namespace GeneralTools::Model
