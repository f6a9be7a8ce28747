#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseWindow.h"

namespace Game::Scripts {

// Asks for a rating of one to five stars. Rating with all five lit opens the game's rating page (an
// http(s) address set in the window's template); every rating, and a close without one (0 stars), is
// posted on the bus as Rate_us.
class RateGameWindow : public GeneralTools::UI::BaseWindow {
public:
    using BaseButton = Plugins::GeneralTools::Scripts::UI::BaseButton;
    using BaseWindow::Open;

    static constexpr const char* SHOWED_KEY = "IsAppRatedShowed";
    static constexpr const char* RATED_KEY = "IsAppRated";
    static constexpr int ALL_STARS = 4;

    void Init() override;
    // All five stars lit; marks the prompt as shown.
    GeneralTools::UI::BaseUI& Open() override;
    void RedrawStars();
    void OnPressedStar(const BaseButton* star);
    void OnPressedRate();
    void OnPressedClose() override;

    int StarCount() const { return _starCount; }
    const std::vector<Engine::Ref<BaseButton>>& Stars() const { return _stars; }
    BaseButton* RateButton() const { return _btnRate.Get(); }
    const std::string& RatePage() const { return _ratePage; }

    static constexpr auto Fields() {
        return std::tuple_cat(BaseWindow::Fields(),
                              std::tuple{Engine::Field("_title", &RateGameWindow::_title),
                                         Engine::Field("_starsText", &RateGameWindow::_starsText),
                                         Engine::Field("_text", &RateGameWindow::_text),
                                         Engine::Field("_btnRate", &RateGameWindow::_btnRate),
                                         Engine::Field("_stars", &RateGameWindow::_stars),
                                         Engine::Field("_ratePage", &RateGameWindow::_ratePage)});
    }

private:
    Engine::Ref<Engine::RichText> _title;
    Engine::Ref<Engine::RichText> _starsText;
    Engine::Ref<Engine::RichText> _text;
    Engine::Ref<BaseButton> _btnRate;
    std::vector<Engine::Ref<BaseButton>> _stars;
    std::string _ratePage;
    int _starCount = ALL_STARS;
};

}  // namespace Game::Scripts
