/*
 * Keeps network time as a single stored value: the UTC moment at which Time::RealNow was zero.
 * Init sets it from the device or from the date header of the time host, and the getters add
 * RealNow to it. GetValueUTC asks the host again and leaves the stored value alone.
 */
#include "services/net/TimeOnline.h"

#include "engine/platform/Device.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "framework/settings/GameSettings.h"
#include "services/net/Downloader.h"

namespace redoubt {
namespace {

constexpr const char* kHttpDatePattern = "%a, %d %b %Y %H:%M:%S GMT";

struct NetworkClock {
    DateTime UTCValueStart;
};

// If it is 10:00:00 when RealNow is 90, the start is 09:58:30. Thirty seconds later UTCValue adds
// 120 and gives 10:00:30.
void SetNow(DateTime utc) {
    AppState<NetworkClock>().UTCValueStart = utc.AddSeconds(-Time::RealNow());
}

void AskHost(std::function<void(std::optional<DateTime>)> onAnswer) {
    Downloader::ReadHeader(
        GameSettings::Instance().timeHost, "date", [onAnswer](std::optional<std::string> date) {
            const std::optional<DateTime> time = DateTime::Parse(date.value_or(""), kHttpDatePattern);
            // Keeps the ticks and marks them as UTC, since the header's time is in GMT.
            onAnswer(time ? std::optional(DateTime::FromTicks(time->Ticks(), DateTimeKind::Utc))
                          : std::nullopt);
        });
}

}  // namespace

void TimeOnline::Init() {
    if (GameSettings::Instance().timeHost.empty() || !Device::IsReachable()) return SetNow(Clock::UtcNow());
    AskHost([](std::optional<DateTime> time) {
        if (time) SetNow(*time);
    });
}

DateTime TimeOnline::UTCValue() {
    const DateTime start = AppState<NetworkClock>().UTCValueStart;
    return start.IsSet() ? start.AddSeconds(Time::RealNow()) : start;
}

DateTime TimeOnline::Value() {
    return UTCValue().IsSet() ? UTCValue().ToLocalTime() : DateTime();
}

void TimeOnline::GetValueUTC(std::function<void(DateTime)> onTime) {
    AskHost([onTime](std::optional<DateTime> time) { onTime(time.value_or(Clock::Now())); });
}

}  // namespace redoubt
