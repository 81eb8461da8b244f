#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace pallidora {

using AnalyticsValue = std::variant<std::int64_t, std::string>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;

  bool operator==(const AnalyticsParameter&) const = default;
};

// Something the player did. The named constructors are the catalogue of everything the game logs.
struct AnalyticsEvent {
  static AnalyticsEvent AppOpen();
  static AnalyticsEvent TutorialBegin();
  static AnalyticsEvent TutorialComplete();
  static AnalyticsEvent OpeningSkip();
  static AnalyticsEvent InformationSkip();
  static AnalyticsEvent RewardedAdClick(std::string adId);
  // Some goods report their price as a number and others as decimal text.
  static AnalyticsEvent SpendDiamonds(std::string itemName, AnalyticsValue price, int diamondsLeft);

  std::string name;
  std::vector<AnalyticsParameter> parameters;

  bool operator==(const AnalyticsEvent&) const = default;
};

// The event logger.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void Log(const AnalyticsEvent& event) = 0;
};

}  // namespace pallidora
