#pragma once

#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/enums/DayTime.h"

namespace Game::Scripts {

// The HUD's day/night widget: the time left in the phase as "mm:ss", and a dial that turns half round to
// its night face at nightfall and back at daybreak, in the cycle's transition time.
class DayCycleUI : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    static constexpr float NIGHT_ANGLE = -180.0f;

    void StartMe() {}
    void SetTimeText(const std::string& text);
    // Night turns the dial to NIGHT_ANGLE, Day back to 0, linearly through the angles between; the other
    // phases change nothing.
    void ChangeCycle(DayTime state);
    void UpdateDuration(float /*normalizeTime*/) {}

    Engine::RectTransform* Dial() const { return _rotationObject.Get(); }
    Engine::RichText* TimeText() const { return _timeText.Get(); }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_icon", &DayCycleUI::_icon),
                          Engine::Field("_timeText", &DayCycleUI::_timeText),
                          Engine::Field("_daySprite", &DayCycleUI::_daySprite),
                          Engine::Field("_nightSprite", &DayCycleUI::_nightSprite),
                          Engine::Field("_rotationObject", &DayCycleUI::_rotationObject)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UiImage> _icon;
    Engine::Ref<Engine::RichText> _timeText;
    std::string _daySprite;
    std::string _nightSprite;
    Engine::Ref<Engine::RectTransform> _rotationObject;
    Engine::Tween _turn;
};

}  // namespace Game::Scripts
