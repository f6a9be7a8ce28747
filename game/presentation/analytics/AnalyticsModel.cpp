/*
 * Fans application events out to the analytics wrappers. Init subscribes to the event bus and
 * builds the wrappers; from then on each post passes through OnAction to every wrapper in list
 * order, and each decides for itself what to report. SendEvent takes the same route for events
 * named by the caller. Both desktop services write to one shared recorder, so its entries keep the
 * order across services.
 */
#include "game/presentation/analytics/AnalyticsModel.h"

#include "game/core/BalanceAccess.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/enums/GameEvents.h"
#include "game/presentation/analytics/AppAnalyticsWrapper.h"
#include "game/presentation/analytics/AttributionAnalyticsWrapper.h"
#include "game/presentation/analytics/DesktopAnalyticsServices.h"

namespace Game::Scripts {

using GeneralTools::AppEventsProvider;

AnalyticsModel::~AnalyticsModel() {
    // The bus handler captures this model, so it has to be gone before the model is.
    AppEventsProvider::Action().Remove(_actionHandler);
}

GeneralTools::Model::BaseModel* AnalyticsModel::Init() {
    BaseModel::Init();
    _actionHandler = AppEventsProvider::Action().Add(
        [this](const GeneralTools::AppEvent& event, const GeneralTools::AppEventParameters& parameters) {
            OnAction(event, parameters);
        });
    const GameBalance& balance = CurrentBalance();
    _analyticsWrappers.clear();
    _analyticsWrappers.push_back(
        std::make_unique<AppAnalyticsWrapper>(std::make_shared<DesktopAppAnalytics>(_recorder)));
    _analyticsWrappers.push_back(
        std::make_unique<AttributionAnalyticsWrapper>(std::make_shared<DesktopAttribution>(_recorder),
                                                      balance.AttributionDevKey, balance.AttributionAppId));
    // Both wrappers exist before either is initialised, so the recorder sees Obtain from the first
    // service, then Init and Start from the second.
    for (const auto& wrapper : _analyticsWrappers) {
        wrapper->Init();
    }
    return this;
}

void AnalyticsModel::OnAction(const GeneralTools::AppEvent& eventType,
                              const GeneralTools::AppEventParameters& parameters) {
    for (const auto& wrapper : _analyticsWrappers) {
        wrapper->CustomEventProcess(eventType, parameters);
    }
}

std::string AnalyticsModel::GetEventName(const GeneralTools::AppEvent& eventType) {
    // An event of another enum has no name here: value 7 becomes "7".
    if (const auto event = eventType.As<GameEvents>()) {
        return std::string(Engine::EnumName(*event));
    }
    return std::to_string(eventType.Value());
}

void AnalyticsModel::SendEvent(const std::string& eventName,
                               const std::vector<AnalyticsWrapper::Argument>& parameters) {
    for (const auto& wrapper : _analyticsWrappers) {
        wrapper->SendEvent(eventName, parameters);
    }
}

}  // namespace Game::Scripts
