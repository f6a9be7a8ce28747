/*
 * Runs the star prompt: Open lights the full row and records the showing, a star press moves
 * _starCount and repaints, and the rate button reports the choice and closes. _starCount is a
 * zero-based index, so the reported rating is one higher, which leaves 0 free to mean a close
 * without a rating.
 */
#include "game/presentation/windows/RateGameWindow.h"

#include <string_view>

#include "engine/core/TypeRegistry.h"
#include "engine/platform/Url.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/localization/Localization.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/save/PreferencesAccess.h"
#include "game/core/sprites/GameResourcesTools.h"

namespace Game::Scripts {

using GeneralTools::AppEventsProvider;
using GeneralTools::Localization::Localization;

namespace {

void Translate(const Engine::Ref<Engine::RichText>& label, std::string_view token) {
    if (Engine::RichText* text = label.Get()) {
        text->SetText(Localization::Localized(token));
    }
}

// Saves straight after setting the key, so the mark does not wait for a later save.
void MarkInPreferences(const char* key) {
    Preferences().Set(key, "");
    Preferences().Save();
}

}  // namespace

void RateGameWindow::Init() {
    for (const Engine::Ref<BaseButton>& star : _stars) {
        if (BaseButton* button = star.Get()) {
            // Each star hands itself over, since OnPressedStar finds the rating by looking the
            // button up in _stars.
            button->SetCallback([this, button] { OnPressedStar(button); });
        }
    }
    if (BaseButton* rate = _btnRate.Get()) {
        rate->SetCallback([this] { OnPressedRate(); });
    }
    BaseWindow::Init();
}

GeneralTools::UI::BaseUI& RateGameWindow::Open() {
    Translate(_title, "rate_title");
    Translate(_text, "rate_text");
    Translate(_starsText, "rate_stars_text");
    if (BaseButton* rate = _btnRate.Get()) {
        rate->SetText(Localization::Localized("rate_button"));
    }
    _starCount = ALL_STARS;
    MarkInPreferences(SHOWED_KEY);
    RedrawStars();
    return BaseWindow::Open();
}

void RateGameWindow::RedrawStars() {
    // The chosen index is lit too: with _starCount at 2, stars 0 to 2 are lit, three in all.
    for (int i = 0; i < static_cast<int>(_stars.size()); ++i) {
        if (BaseButton* star = _stars[i].Get()) {
            star->SetSprite(GameResourcesTools::GetSprite(i <= _starCount ? "star" : "star_grey"));
        }
    }
}

void RateGameWindow::OnPressedStar(const BaseButton* star) {
    // The position in _stars is the rating, so the list must follow the stars' order on screen. A
    // button outside the list changes nothing.
    for (int i = 0; i < static_cast<int>(_stars.size()); ++i) {
        if (_stars[i].Get() == star) {
            _starCount = i;
            RedrawStars();
            return;
        }
    }
}

void RateGameWindow::OnPressedRate() {
    // Index 3 posts a rating of 4 and opens no page; index 4 opens the page and posts 5.
    if (_starCount == ALL_STARS) {
        Engine::Url::Open(_ratePage);
    }
    AppEventsProvider::TriggerEvent(GameEvents::Rate_us, {GeneralTools::AppEventParameter(_starCount + 1)});
    MarkInPreferences(RATED_KEY);
    Close();
}

void RateGameWindow::OnPressedClose() {
    AppEventsProvider::TriggerEvent(GameEvents::Rate_us, {GeneralTools::AppEventParameter(0)});
    BaseWindow::OnPressedClose();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::RateGameWindow)
