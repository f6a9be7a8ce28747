#pragma once

#include <glm/glm.hpp>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RichText.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/presentation/overlays/PopupValueType.h"

namespace Game::Scripts {

// A floating number on the screen overlay (damage, healing, blocked damage, or a text): it appears tilted
// beside its anchor, straightens, shrinks and rises 200 units over its time, then goes back to the pool.
class PopupValue : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    static constexpr float RISE = 200.0f;
    static constexpr float START_HEIGHT = 100.0f;
    static constexpr int HORIZONTAL_SPREAD = 75;

    // anchoredPosition: where the number is anchored on the overlay canvas.
    void Show(PopupValueType type, const glm::vec2& anchoredPosition, float value, float textSize);
    void Show(const std::string& text, const glm::vec2& anchoredPosition, float textSize);
    void Hide();

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_text", &PopupValue::_text),
                          Engine::Field("_startScale", &PopupValue::_startScale),
                          Engine::Field("_randomizeScale", &PopupValue::_randomizeScale),
                          Engine::Field("_rotation", &PopupValue::_rotation),
                          Engine::Field("_time", &PopupValue::_time),
                          Engine::Field("_healColor", &PopupValue::_healColor)};
    }

protected:
    void OnDestroy() override;

private:
    void Redraw(PopupValueType type, float value);
    void Play(const glm::vec2& anchoredPosition, float textSize);
    float RandomScale() const;

    Engine::Ref<Engine::RichText> _text;
    glm::vec3 _startScale{1.0f};
    float _randomizeScale = 0.0f;
    float _rotation = 15.0f;
    float _time = 0.8f;
    Engine::Color _healColor{0.3f, 0.9f, 0.3f, 1.0f};
    Engine::Sequence _sequence;
};

}  // namespace Game::Scripts
