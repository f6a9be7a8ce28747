/*
 * Shows a resource gain in the world and recycles the popup afterwards. Show resets everything the
 * previous run may have changed, then builds a sequence of two steps, a rise followed by a fade.
 * The end of the sequence calls Hide, which returns the popup to the pool.
 */
#include "game/presentation/overlays/ResourcePopup.h"

#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Color.h"
#include "engine/tween/Tweens.h"
#include "framework/pooling/Pool.h"
#include "framework/tools/Random.h"
#include "game/core/sprites/GameResourcesTools.h"

namespace Game::Scripts {

void ResourcePopup::Show(GameParamType resource, int amount, const glm::vec3& worldPosition) {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group != nullptr) {
        // A reused popup ended its last run at alpha 0 and would stay invisible without this.
        group->SetAlpha(1.0f);
    }
    if (auto* icon = _icon.Get()) {
        icon->SetSprite(GameResourcesTools::GetSprite(resource));
    }
    if (auto* text = _text.Get()) {
        text->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        text->SetText(Engine::Format("+{0}", amount));
    }
    Engine::Transform* transform = GetTransform();
    // A single draw is added to all three axes, which keeps the proportions.
    const float randomScale = GeneralTools::Tools::Random::Range(0.0f, _randomizeScale);
    transform->SetLocalScale(_startScale + glm::vec3(randomScale));
    transform->SetPosition(worldPosition);
    _sequence.Kill();
    _sequence = Engine::Tweens::CreateSequence();
    // Appended steps run one after the other: from y = 2.0 the popup reaches 2.5 after 0.5 s, and
    // only then starts to fade, so with the default _time it lasts 1 s.
    _sequence.Append(Engine::Tweens::MoveY(transform, worldPosition.y + RISE, RISE_TIME));
    if (group != nullptr) {
        _sequence.Append(Engine::Tweens::To<float>([group] { return group->Alpha(); },
                                                   [group](float alpha) { group->SetAlpha(alpha); }, 0.0f,
                                                   _time));
    } else {
        // Without a canvas group nothing can fade, so an equal wait keeps the popup's lifetime the
        // same.
        _sequence.AppendInterval(_time);
    }
    _sequence.SetUpdate(Engine::UpdateType::Manual).SetTarget(this).OnComplete([this] { Hide(); });
    Owner()->SetActive(true);
}

void ResourcePopup::Hide() {
    // Also stops a run that is cut short, so that no tween moves the popup once it is parked.
    _sequence.Kill();
    GeneralTools::Pooling::Pool::PushToPool(this);
}

void ResourcePopup::OnDestroy() {
    // The callbacks capture this object and must not run after it is gone.
    _sequence.Kill();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ResourcePopup)
