/*
 * Builds one JSON object for each event, with its keys kept in the order time, event, parameters,
 * and appends it as a line to the size-capped log.
 */
#include "services/analytics/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include "engine/storage/DataFiles.h"
#include "engine/time/Clock.h"

namespace redoubt {

void AnalyticsLog::LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters) {
    using Json = nlohmann::ordered_json;
    Json event = {
        {"time", Clock::UtcNow().Format("%FT%TZ")}, {"event", name}, {"parameters", Json::object()}};
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { event["parameters"][std::string(parameter.name)] = value; },
                   parameter.value);
    }
    // The indent of -1 keeps the object on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    DataFiles::AppendLine(kFile, event.dump(-1, ' ', false, Json::error_handler_t::replace), kMostBytes);
}

}  // namespace redoubt
