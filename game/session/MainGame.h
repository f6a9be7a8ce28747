#pragma once

#include <memory>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/events/Event.h"
#include "framework/pooling/BaseBehaviour.h"

namespace Game::Scripts {

class LoaderModel;

// The scene's root behaviour and the one entry point through which the engine drives the game. At start it
// fixes the frame rate, publishes the scene's container transforms, registers the staged loader and starts
// it. Until loading has finished a frame runs only the loader; afterwards every frame runs the tween clock,
// every registered model, the updatable UIs, the autosave countdown and the developer keys.
class MainGame : public GeneralTools::Pooling::BaseBehaviour {
public:
    // The root behaviour's own transform; maps are placed under it.
    static Engine::Transform* Root() { return Statics().Root.Get(); }
    // Parents of the character views, the world-space UI, the flying and dropped resources, the tutorial
    // arrow and the coin views.
    static Engine::Transform* UnitsContainer() { return Statics().UnitsContainer.Get(); }
    static Engine::Transform* WorldSpaceCanvas() { return Statics().WorldSpaceCanvas.Get(); }
    static Engine::Transform* ResourceContainer() { return Statics().ResourceContainer.Get(); }
    static Engine::Transform* TutorialArrowContainer() { return Statics().TutorialArrowContainer.Get(); }
    static Engine::Transform* CoinContainer() { return Statics().CoinContainer.Get(); }
    // While false a frame does nothing. Nothing in the game clears it.
    static bool Active() { return Statics().Active; }

    // Makes the scene root "MainGame" with its five containers as children and this behaviour on it.
    static MainGame* CreateSceneRoot();
    // Forgets the published transforms; for tests.
    static void ResetStatics();

    const std::shared_ptr<LoaderModel>& Loader() const { return _loader; }

    static constexpr auto Fields() {
        return std::tuple{
            FRONTIER_FIELD(MainGame, _unitsContainer), FRONTIER_FIELD(MainGame, _resourceContainer),
            FRONTIER_FIELD(MainGame, _worldSpaceCanvas), FRONTIER_FIELD(MainGame, _tutorialArrowContainer),
            FRONTIER_FIELD(MainGame, _coinContainer)};
    }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct StaticState {
        Engine::Ref<Engine::Transform> Root;
        Engine::Ref<Engine::Transform> UnitsContainer;
        Engine::Ref<Engine::Transform> WorldSpaceCanvas;
        Engine::Ref<Engine::Transform> ResourceContainer;
        Engine::Ref<Engine::Transform> TutorialArrowContainer;
        Engine::Ref<Engine::Transform> CoinContainer;
        bool Active = true;
    };
    static StaticState& Statics();

    void OnLoaded();
    bool LoaderFinished() const;

    Engine::Ref<Engine::Transform> _unitsContainer;
    Engine::Ref<Engine::Transform> _resourceContainer;
    Engine::Ref<Engine::Transform> _worldSpaceCanvas;
    Engine::Ref<Engine::Transform> _tutorialArrowContainer;
    Engine::Ref<Engine::Transform> _coinContainer;
    std::shared_ptr<LoaderModel> _loader;
    GeneralTools::Event<>::Id _loadedHandler = 0;
};

}  // namespace Game::Scripts
