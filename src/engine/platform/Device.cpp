/*
 * Answers questions about the machine from one `DeviceState` kept in the app's state. `UseReal`
 * fills its profile from the system and `Simulate` replaces it with a given one; the getters then
 * read whichever came last. Reachability is the exception: on the real device it is asked of the
 * system each time, because it can change while the game runs.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <fstream>
#include <locale>
#include <set>

#include "engine/core/AppState.h"

namespace redoubt {
namespace {

struct DeviceState {
    DeviceProfile profile;
    bool isReal = false;
    std::set<std::string, std::less<>> permissions;
};

char SystemDecimalSeparator() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';  // The environment names a locale that isn't installed.
    }
}

std::string DatePatternOf(std::string_view language, std::string_view country) {
    // The language decides before the country: "ja" gives year first in any country, "en" with
    // "US" month first, and "vi" with "VN" day first.
    if (language == "zh" || language == "ja" || language == "ko") return "%Y/%m/%d";
    return country == "US" ? "%m/%d/%Y" : "%d/%m/%Y";
}

void ReadLocale(DeviceProfile& profile) {
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    // "C" stands for no language at all. Then, as when SDL knows no locale, the profile keeps the
    // language and culture it had.
    if (preferred && preferred->language && std::string_view(preferred->language) != "C") {
        const std::string country = preferred->country ? preferred->country : "";
        profile.language = preferred->language;
        // "vi" and "VN" make "vi-VN"; without a country the name is just "vi".
        profile.culture = {.name = country.empty() ? profile.language : profile.language + "-" + country,
                           .decimalSeparator = SystemDecimalSeparator(),
                           .dateTimePattern = DatePatternOf(profile.language, country) + " %H:%M:%S"};
    }
    // The strings belong to this block, so they are copied above before it goes.
    SDL_free(preferred);
}

std::string HostName() {
    char name[256] = {};
    // The last byte stays zero, because a name cut short may come without its end.
    gethostname(name, sizeof name - 1);
    return name;
}

/// The machine's own id is private to it, so the game gets a digest.
std::string MachineDigest() {
    std::string id;
    std::ifstream("/etc/machine-id") >> id;
    // The host's name stands in when the id can't be read. Changing the prefix or the hash would
    // give each machine a new id.
    return fmt::format("{:016x}", std::hash<std::string>{}("redoubt" + (id.empty() ? HostName() : id)));
}

bool AnyNetworkIsUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // The loopback interface runs without any network, so it doesn't count.
        found |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

void Device::UseReal() {
    auto& device = AppState<DeviceState>();
    device.isReal = true;
    device.profile.name = HostName();
    device.profile.uniqueId = MachineDigest();
    ReadLocale(device.profile);
}

void Device::Simulate(DeviceProfile profile) {
    auto& device = AppState<DeviceState>();
    // From here `IsReachable` answers from the profile. Permissions granted earlier stay, since
    // they aren't part of it.
    device.isReal = false;
    device.profile = std::move(profile);
}

const std::string& Device::Language() {
    // A reference into the state: a later `UseReal` or `Simulate` can change the text behind it.
    return AppState<DeviceState>().profile.language;
}

const Culture& Device::CurrentCulture() {
    return AppState<DeviceState>().profile.culture;
}

std::string_view Device::Platform() {
    return SDL_GetPlatform();
}

const std::string& Device::Name() {
    return AppState<DeviceState>().profile.name;
}

const std::string& Device::UniqueId() {
    return AppState<DeviceState>().profile.uniqueId;
}

bool Device::IsReachable() {
    const auto& device = AppState<DeviceState>();
    return device.isReal ? AnyNetworkIsUp() : device.profile.isReachable;
}

bool Device::HasPermission(std::string_view permission) {
    return AppState<DeviceState>().permissions.contains(permission);
}

void Device::RequestPermission(std::string_view permission) {
    // Asking again for a permission already held changes nothing.
    AppState<DeviceState>().permissions.emplace(permission);
}

}  // namespace redoubt
