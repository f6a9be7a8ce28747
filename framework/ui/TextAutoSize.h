#pragma once

#include <glm/glm.hpp>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "framework/pooling/BaseBehaviour.h"

namespace Plugins::GeneralTools::Scripts::UI {

// Resizes a rect (a button's background, a counter's plate) to fit its text label: the label's preferred
// size rounded up to even numbers, plus the label's side insets when the rect is its parent, plus an offset,
// kept within per-axis bounds (a bound of 0 or less is none).
class TextAutoSize : public ::GeneralTools::Pooling::BaseBehaviour {
public:
    std::string Text() const;
    // Sets the label's text and refits at once.
    void SetText(const std::string& text);
    void UpdateSize();
    Engine::RichText* TextLabel() const { return _text.Get(); }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_text", &TextAutoSize::_text),
                          Engine::Field("_targetRect", &TextAutoSize::_targetRect),
                          Engine::Field("_offset", &TextAutoSize::_offset),
                          Engine::Field("_minSize", &TextAutoSize::_minSize),
                          Engine::Field("_maxSize", &TextAutoSize::_maxSize),
                          Engine::Field("_renderQueue", &TextAutoSize::_renderQueue)};
    }

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::RichText> _text;
    Engine::Ref<Engine::RectTransform> _targetRect;
    glm::vec2 _offset{0.0f};
    glm::vec2 _minSize{0.0f};
    glm::vec2 _maxSize{0.0f};
    // When not 0, the render queue given to the label's material.
    int _renderQueue = 0;
    // A refit is due in the next late update.
    bool _isEnable = false;
};

}  // namespace Plugins::GeneralTools::Scripts::UI
