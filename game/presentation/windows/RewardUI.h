#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/balance/ResourceValue.h"

namespace Game::Scripts {

// One reward of the level-up window: the resource's icon and its amount counted up from 0 while the entry
// swells to 1.3 times its size, then shrinks back. Pooled: parking it stops its animation.
class RewardUI : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    // Shows the reward and starts its animation; AnimationComplete follows when it has shrunk back.
    void SetResourceValue(const ResourceValue& value);
    float AmountAnimationDuration() const { return _amountAnimationDuration; }
    const ResourceValue& GetResourceValue() const { return _resourceValue; }
    // "X{amount}" with the amount counted so far.
    std::string AmountText() const;

    GeneralTools::Event<> AnimationComplete;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_image", &RewardUI::_image),
                          Engine::Field("_amount", &RewardUI::_amount),
                          Engine::Field("_amountAnimationDuration", &RewardUI::_amountAnimationDuration)};
    }

protected:
    void OnDisable() override;

private:
    void ShowAmount(float counted);

    Engine::Ref<Engine::UiImage> _image;
    Engine::Ref<Engine::RichText> _amount;
    float _amountAnimationDuration = 0.4f;
    ResourceValue _resourceValue;
};

}  // namespace Game::Scripts
