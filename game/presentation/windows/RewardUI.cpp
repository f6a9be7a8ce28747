/*
 * Plays one reward entry: SetResourceValue sets the icon, then starts a sequence in which scale
 * and counted amount rise together, the scale falls back and AnimationComplete is raised. The
 * sequence is targeted at the entry's transform, the same key OnDisable uses to kill it.
 */
#include "game/presentation/windows/RewardUI.h"

#include <cmath>
#include <memory>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts {

void RewardUI::SetResourceValue(const ResourceValue& value) {
    _resourceValue = value;
    if (Engine::UiImage* image = _image.Get()) {
        image->SetSprite(Engine::Sprites::Get(Engine::EnumName(value.ResourceType)));
    }
    Engine::Transform* transform = CachedTransform();
    const float duration = _amountAnimationDuration;
    // The running number is shared by the tween's getter and setter, which are still called after
    // this method has returned.
    const auto counted = std::make_shared<float>(0.0f);
    ShowAmount(0.0f);
    // The callbacks hold a Ref and resolve it at each call, so they do nothing once the entry no
    // longer resolves.
    Engine::Ref<RewardUI> self(this);
    // At the default 0.4 seconds, swelling and counting take 0.4 together and shrinking 0.08, so
    // completion comes after about 0.48 seconds.
    Engine::Tweens::CreateSequence()
        .Append(Engine::Tweens::Scale(transform, transform->LocalScale() * 1.3f, duration)
                    .SetEase(Engine::Ease::Linear))
        .Join(Engine::Tweens::To<float>([counted] { return *counted; },
                                        [self, counted](float number) {
                                            *counted = number;
                                            if (RewardUI* entry = self.Get()) {
                                                entry->ShowAmount(number);
                                            }
                                        },
                                        static_cast<float>(value.Value), duration)
                  .SetEase(Engine::Ease::Linear))
        .Append(Engine::Tweens::Scale(transform, 1.0f, 0.2f * duration).SetEase(Engine::Ease::Linear))
        .AppendCallback([self] {
            if (RewardUI* entry = self.Get()) {
                entry->AnimationComplete.Invoke();
            }
        })
        .SetTarget(transform);
}

void RewardUI::ShowAmount(float counted) {
    if (Engine::RichText* label = _amount.Get()) {
        // Rounded down, so a reward of 5 reads X4 at 4.9 and X5 only when the count arrives.
        label->SetText(Engine::Format("X{0}", static_cast<int>(std::floor(counted))));
    }
}

std::string RewardUI::AmountText() const {
    const Engine::RichText* label = _amount.Get();
    return label != nullptr ? label->Text() : "";
}

void RewardUI::OnDisable() {
    Engine::Tweens::Kill(CachedTransform());
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::RewardUI)
