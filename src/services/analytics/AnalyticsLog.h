#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace redoubt {

struct AnalyticsParameter {
    std::string_view name;
    std::variant<std::string, std::int64_t, double> value;
};

/// Where analytics events go: one JSON object a line, in the data folder. Nothing leaves the machine.
///     {"time":"2027-03-01T10:00:00Z","event":"RewardAds","parameters":{"place":"revive"}}
class AnalyticsLog {
public:
    static constexpr std::string_view kFile = "analytics.jsonl";
    /// A full file takes the place of the one before it, so twice this much is the most there ever is.
    static constexpr std::size_t kMostBytes = 256 * 1024;

    static void LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters);
};

}  // namespace redoubt
