// The running game's services (GameServices), set once at start-up: what coins, objects, characters and
// tiles ask of the game is answered here from the registered game model and the scene root's containers.

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Haptics.h"
#include "framework/model/Models.h"
#include "framework/ui/GameUI.h"
#include "game/core/interfaces/GameServices.h"
#include "game/core/interfaces/IInteractablePlayer.h"
#include "game/core/save/GameSettings.h"
#include "game/core/sounds/GameSounds.h"
#include "game/presentation/fx/BulletHitFX.h"
#include "game/presentation/fx/HealFX.h"
#include "game/presentation/fx/MuzzleFX.h"
#include "game/presentation/fx/PoofFX.h"
#include "game/presentation/fx/ToolHitFX.h"
#include "game/presentation/hud/DayCycleUI.h"
#include "game/presentation/hud/Hud.h"
#include "game/presentation/hud/HudInventory.h"
#include "game/presentation/hud/TextParamUI.h"
#include "game/presentation/overlays/PopupValueContainer.h"
#include "game/presentation/views/UnitView.h"
#include "game/presentation/views/parts/MiningTool.h"
#include "game/session/GameData.h"
#include "game/session/GameModel.h"
#include "game/session/GameWindows.h"
#include "game/session/MainGame.h"
#include "game/session/TileWorld.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitGroups.h"
#include "game/units/UnitModel.h"
#include "game/units/player/UnitMiningComponent.h"

namespace Game::Scripts {
namespace {

// The player's unit as the objects see it: objects in reach go to its mining component, whose tool in hand
// sets a hit's damage.
class UnitPlayer final : public IInteractablePlayer {
public:
    // The unit is not owned, so something else must keep it alive. Binding has to come before any
    // other call, because most methods use the pointer without testing it.
    void Bind(UnitModel* unit) { _unit = unit; }

    void EnterInteractiveZone(InteractableObjectModel& object) override {
        // A unit without a mining component ignores objects in reach; leaving a zone is handled
        // the same way.
        if (UnitMiningComponent* mining = Mining()) {
            mining->AddObject(object);
        }
    }
    void ExitInteractiveZone(InteractableObjectModel& object) override {
        if (UnitMiningComponent* mining = Mining()) {
            mining->RemoveObject(object);
        }
    }
    MiningToolType ActiveToolType() const override {
        const UnitMiningComponent* mining = Mining();
        // None stands for two cases: the unit has no mining component, or it has no active tool.
        const MiningTool* tool = mining != nullptr ? mining->ActiveTool() : nullptr;
        return tool != nullptr ? tool->Type : MiningToolType::None;
    }
    UnitState State() const override { return _unit->State(); }
    Engine::Transform* Transform() const override {
        // The view can be missing while the unit exists, so callers must be ready for a null
        // transform.
        UnitView* view = _unit->View();
        return view != nullptr ? view->GetTransform() : nullptr;
    }
    void LookAt(const glm::vec3& point, float time) override { _unit->LookAt(point, time); }
    void SetLayerWeight(int layer, float weight) override { _unit->SetLayerWeight(layer, weight); }
    void PlayAnimation(UnitAnimationType animation) override {
        if (UnitView* view = _unit->View()) {
            view->PlayAnimation(animation);
        }
    }
    // The cast of the rod in hand: the animation below the rod's model, when it has one.
    void PlayFishingRodAnimation() override {
        const UnitMiningComponent* mining = Mining();
        // The rod is asked for by its type, not through the active tool as in ActiveToolType.
        const MiningTool* rod = mining != nullptr ? mining->GetTool(MiningToolType::FishingRod) : nullptr;
        // Three gaps end in the same null: no mining component, no rod, or a rod without a model.
        // Nothing is played then.
        Engine::SceneObject* model = rod != nullptr ? rod->Tool.Get() : nullptr;
        if (model == nullptr) {
            return;
        }
        if (auto* animation = model->GetComponentInChildren<Engine::Animation>(true)) {
            animation->Play();
        }
    }

private:
    // Looked up at every call and not cached, so binding another unit needs no further update
    // here.
    UnitMiningComponent* Mining() const { return _unit->GetComponent<UnitMiningComponent>(); }

    UnitModel* _unit = nullptr;
};

// The running game: the stock and the tool levels of the registered game model's current region, the
// scene containers of the root behaviour, the player's unit and its mining component, and the engine's
// haptics; the resource popups of the popup container and the sounds of the scene's GameSounds. The effects
// are the game model's pooled ones.
class GameModelServices final : public IGameServices {
public:
    void AddMoney(float amount) override {
        // The game model is fetched at each call, so a newly registered one is used at once.
        // Without one the amount is dropped, not kept for later.
        if (auto game = GeneralTools::Model::Models::Get<GameModel>()) {
            game->AddMoney(amount);
        }
    }
    void AddResource(GameParamType type, float amount) override {
        if (auto game = GeneralTools::Model::Models::Get<GameModel>()) {
            game->AddResource(type, amount);
        }
    }
    int ParamLevel(GameParamType type) override {
        auto game = GeneralTools::Model::Models::Get<GameModel>();
        // With no game or no current region the answer is level 1, the level a newly created
        // parameter has.
        if (!game || !game->CurrentData) {
            return 1;
        }
        // Passing true asks for a missing parameter to be created, which is why the result is used
        // without a null test. A mere question about a level can therefore add a parameter to the
        // region.
        return game->CurrentData->GetParam(type, true)->Level();
    }
    IInteractablePlayer* InteractablePlayer() override {
        auto game = GeneralTools::Model::Models::Get<GameModel>();
        if (!game || !game->Player()) {
            return nullptr;
        }
        // One adapter serves every caller and is bound again at each call. A pointer handed out
        // earlier therefore speaks for the new player once the player has changed. It belongs to
        // this object and must not be deleted by the caller.
        _player.Bind(game->Player().get());
        return &_player;
    }
    Engine::Transform* PlayerTransform() override {
        auto game = GeneralTools::Model::Models::Get<GameModel>();
        // Game, player and view are tested in turn, since each can be absent while the one before
        // it exists.
        UnitView* view = game && game->Player() ? game->Player()->View() : nullptr;
        return view != nullptr ? view->GetTransform() : nullptr;
    }
    // This container and the three below come from the scene root, not from the game model, so
    // they don't depend on a registered game.
    Engine::Transform* CoinRoot() override { return MainGame::CoinContainer(); }
    Engine::Transform* ResourceRoot() override { return MainGame::ResourceContainer(); }
    Engine::Transform* UnitRoot() override { return MainGame::UnitsContainer(); }
    Engine::Transform* WorldCanvasRoot() override { return MainGame::WorldSpaceCanvas(); }
    void SetPlayerInSafeArea(bool inSafeArea) override {
        if (auto game = GeneralTools::Model::Models::Get<GameModel>()) {
            game->SetPlayerInSafeArea(inSafeArea);
        }
    }
    void ShowResourcePopup(GameParamType resource, int amount, const glm::vec3& position) override {
        if (auto* popups = GeneralTools::UI::GameUI::Get<PopupValueContainer>()) {
            popups->ShowResource(resource, amount, position);
        }
    }
    void ShowToolHitFx(GameParamType resource, const glm::vec3& position) override {
        if (auto game = GeneralTools::Model::Models::Get<GameModel>()) {
            // The predicate ties the effect to the struck resource: it accepts an effect only when
            // its ResourceType equals the one passed in.
            game->ShowFx<ToolHitFX>(position,
                                    [resource](ToolHitFX& fx) { return fx.ResourceType == resource; });
        }
    }
    void ShowBulletHitFx(const glm::vec3& position) override {
        if (auto game = GeneralTools::Model::Models::Get<GameModel>()) {
            game->ShowFx<BulletHitFX>(position);
        }
    }
    void ShowMuzzleFx(const glm::vec3& position, const glm::quat& rotation, float scale) override {
        auto game = GeneralTools::Model::Models::Get<GameModel>();
        // Null covers both a missing game and a call that yields no effect; there is then no
        // transform to turn or scale.
        MuzzleFX* fx = game ? game->ShowFx<MuzzleFX>(position) : nullptr;
        if (fx == nullptr) {
            return;
        }
        Engine::Transform* transform = fx->CachedTransform();
        transform->SetRotation(rotation);
        // The factor multiplies the effect's present scale and does not replace it: a present
        // scale of 0.5 with a factor of 2 gives 1.
        transform->SetLocalScale(transform->LocalScale() * scale);
    }
    bool HasFlag(GameFlag flag) override {
        const auto game = GeneralTools::Model::Models::Get<GameModel>();
        // Without a registered game every flag reads as not set.
        return game && game->Flags.Has(flag);
    }
    void SetFlag(GameFlag flag) override {
        if (auto game = GeneralTools::Model::Models::Get<GameModel>()) {
            // Without a game the flag is lost: it is not remembered for a model registered later.
            game->Flags.Set(flag);
        }
    }
    void ShowPoofFx(const glm::vec3& position) override {
        if (auto game = GeneralTools::Model::Models::Get<GameModel>()) {
            game->ShowFx<PoofFX>(position);
        }
    }
    void SpawnStationRaider(const glm::vec3& position) override {
        const auto enemies = UnitGroups::Enemies();
        // A missing enemy group and a group that returns no enemy both end in the same warning.
        const auto raider = enemies ? enemies->SpawnEnemy() : nullptr;
        if (!raider) {
            Engine::Log::Warning("No enemy could be brought in to raid the stations");
            return;
        }
        raider->SetPosition(position);
        // The priority is held by the view, so a raider without one is still placed but gets no
        // building priority.
        if (UnitView* view = raider->View()) {
            view->SetPriorityTarget(TargetType::Buildings);
        }
    }
    void ShowHealFx(const glm::vec3& position) override {
        if (auto game = GeneralTools::Model::Models::Get<GameModel>()) {
            game->ShowFx<HealFX>(position);
        }
    }
    void PlaySound(GameSoundType sound, float volume, float pitch) override {
        // A scene without a GameSounds instance stays silent.
        if (GameSounds* sounds = GameSounds::Instance()) {
            sounds->PlaySound(sound, volume, pitch);
        }
    }
    void LightHaptic() override {
        // The setting is read at each pulse, so switching vibration off takes effect with the next
        // one.
        if (!GameSettings::Instance().IsVibrationOff()) {
            Engine::Haptics::Current().Pulse(Engine::HapticPulse::Light);
        }
    }
    void ShowDayClock(const std::string& text) override {
        if (DayCycleUI* widget = DayWidget()) {
            widget->SetTimeText(text);
        }
    }
    void TurnDayDial(DayTime phase) override {
        if (DayCycleUI* widget = DayWidget()) {
            widget->ChangeCycle(phase);
        }
    }
    GeneralTools::Event<>* AllModelsCreated() override {
        auto game = GeneralTools::Model::Models::Get<GameModel>();
        // The address points into the game model, so it must not be kept beyond the model's life.
        // Null tells the caller that there is no game to wait for.
        return game ? &game->OnAllModelsCreated : nullptr;
    }

private:
    // The HUD's day/night widget; a game without one (a test scene) logs once and goes on.
    DayCycleUI* DayWidget() {
        // A dynamic_cast of null gives null, so a missing HUD and one of another type need no
        // separate tests.
        auto* hud = dynamic_cast<Hud*>(GameWindows::Hud());
        auto* widget = hud != nullptr ? dynamic_cast<DayCycleUI*>(hud->DayCycleUi()) : nullptr;
        if (widget == nullptr && !_noHudReported) {
            // ShowDayClock and TurnDayDial share this flag, so whichever fails first writes the
            // only warning. The lookup itself is repeated at each call, so a HUD that appears
            // later is still used.
            _noHudReported = true;
            Engine::Log::Warning("No HUD: the day/night clock is not shown");
        }
        return widget;
    }

    // Kept as a member because InteractablePlayer returns its address, which has to outlive the
    // call.
    UnitPlayer _player;
    bool _noHudReported = false;
};

// The running game's services are there before anything runs; tests install their own over them.
[[maybe_unused]] const bool RUNNING_GAME_SET = [] {
    // This runs during static initialization, when globals of other source files may not be
    // constructed yet. The constructors of both services and SetRunningGame must therefore not
    // rely on such globals.
    GameServices::SetRunningGame(std::make_shared<GameModelServices>(), std::make_shared<TileWorld>());
    // The value carries no meaning; a namespace-scope constant merely needs an initializer, and
    // that is what runs the registration.
    return true;
}();

}  // namespace

}  // namespace Game::Scripts
