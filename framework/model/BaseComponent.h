#pragma once

namespace GeneralTools::Model {

class BaseModel;

// A part of a model's behaviour. The model owns its components (BaseModel::Components) and calls Start,
// Update and End; whoever adds a component calls its Init. The model pointer is a back-pointer to the owner,
// valid while the component belongs to it.
class BaseComponent {
public:
    explicit BaseComponent(BaseModel* model) : _model(model) {}
    virtual ~BaseComponent() = default;
    BaseComponent(const BaseComponent&) = delete;
    BaseComponent& operator=(const BaseComponent&) = delete;

    BaseModel* Model() const { return _model; }

    virtual void Init() {}
    virtual void Start() {}
    // deltaTime: seconds of the frame (scaled).
    virtual void Update(float /*deltaTime*/) {}
    virtual void FixedUpdate(float /*deltaTime*/) {}
    virtual void End() {}

private:
    BaseModel* _model;
};

}  // namespace GeneralTools::Model
