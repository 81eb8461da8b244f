/*
 * Builds the game's analytics events, pairing each event name with its parameters; sending them is
 * left to an Analytics logger.
 */
#include "platform/analytics.h"

#include <utility>

namespace pallidora {

AnalyticsEvent AnalyticsEvent::AppOpen() { return {"app_open", {}}; }

AnalyticsEvent AnalyticsEvent::TutorialBegin() { return {"tutorial_begin", {}}; }

AnalyticsEvent AnalyticsEvent::TutorialComplete() { return {"tutorial_complete", {}}; }

AnalyticsEvent AnalyticsEvent::OpeningSkip() { return {"custom_opening_skip", {}}; }

AnalyticsEvent AnalyticsEvent::InformationSkip() { return {"custom_Infomation_skip", {}}; }

// The id is taken by value and moved into the event, so a caller can hand over a temporary without
// a copy.
AnalyticsEvent AnalyticsEvent::RewardedAdClick(std::string adId) {
  return {"custom_rewardedad_click", {{"ad_id", std::move(adId)}}};
}

// The price keeps the type it came with, number or text, while the remaining diamonds are widened
// to the 64-bit alternative.
AnalyticsEvent AnalyticsEvent::SpendDiamonds(std::string itemName, AnalyticsValue price, int diamondsLeft) {
  return {"spend_virtual_currency",
          {{"ParameterItemName", std::move(itemName)},
           {"ParameterVirtualCurrencyName", "Diamond"},
           {"ParameterValue", std::move(price)},
           {"custom_current_currency", diamondsLeft}}};
}

}  // namespace pallidora
