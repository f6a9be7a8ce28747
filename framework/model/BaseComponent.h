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
    // deltaTime: seconds of the frame (scaled). The base bodies mark a component whose class has no work
    // of its own there, so that its model stops calling it every frame: an override must not call them.
    virtual void Update(float /*deltaTime*/) { _runsUpdate = false; }
    virtual void FixedUpdate(float /*deltaTime*/) { _runsFixedUpdate = false; }
    virtual void End() {}

    bool RunsUpdate() const { return _runsUpdate; }
    bool RunsFixedUpdate() const { return _runsFixedUpdate; }

private:
    BaseModel* _model;
    bool _runsUpdate = true;
    bool _runsFixedUpdate = true;
};

}  // namespace GeneralTools::Model
