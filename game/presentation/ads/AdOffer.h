#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "game/core/enums/AdPlacement.h"
#include "game/core/numbers/GameProgress.h"

namespace Game::Scripts {

class AdModel;
class AdHudOffer;

// A time-limited button on the HUD: shown for the balance's DurationHudOfferTimer seconds; pressed, it asks
// for a rewarded video and, once watched, gives its bonus (money for SumSoft) for its configured time.
// Either way it goes back to waiting and the offers are played again after HudOfferDelay seconds.
class AdOffer : public std::enable_shared_from_this<AdOffer> {
public:
    enum class OfferState { Pause = 0, Showing = 1, Opening = 2, Using = 3 };
    // How long a bonus lasts when the balance has no time for the placement.
    static constexpr float DEFAULT_USING_SECONDS = 30.0f;
    static constexpr float FX_HEIGHT = 0.5f;

    AdOffer(AdPlacement placement, AdModel& ad);
    ~AdOffer();
    AdOffer(const AdOffer&) = delete;
    AdOffer& operator=(const AdOffer&) = delete;

    AdOffer& Init();
    void Update(float deltaTime);
    void Play();
    void Opened();
    // The panel's button.
    void OnPressedButton();
    // The model is going: the offer forgets it and asks nothing more.
    void Detach();

    OfferState State() const { return _state; }
    AdPlacement Placement() const { return _placement; }
    AdHudOffer* Panel() const { return _adHudOffer.Get(); }
    const GameProgress& Duration() const { return *_duration; }
    const GameProgress& Using() const { return *_using; }

private:
    void OnUpdateDuration();
    void OnCompletedDuration();
    void OnUsingUpdate();
    void EndUsing();
    void OnAdFinished(bool success);
    // Hides the panel; with back, it goes back to the pool after its slide.
    void HidePanel(bool back);

    OfferState _state = OfferState::Pause;
    AdPlacement _placement;
    // Cleared by Detach when the model goes first (a caller may keep the offer longer).
    AdModel* _ad;
    Engine::Ref<AdHudOffer> _adHudOffer;
    std::unique_ptr<GameProgress> _duration;
    std::unique_ptr<GameProgress> _using;
    // A press waits for its video's answer; presses meanwhile are ignored, so the bonus is paid once.
    bool _requestPending = false;
    GeneralTools::Event<bool>::Id _adHandler = 0;
};

}  // namespace Game::Scripts
