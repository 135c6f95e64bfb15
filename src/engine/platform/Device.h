#pragma once

#include <string>
#include <string_view>

namespace redoubt {

/// How a region writes numbers and dates. As constructed, it is the invariant culture.
struct Culture {
    std::string name;  ///< Such as "vi-VN".
    char decimalSeparator = '.';
    std::string dateTimePattern = "%m/%d/%Y %H:%M:%S";  ///< For `DateTime::Format` and `DateTime::Parse`.
};

/// What a device says about itself. As constructed, it is the same on every machine, and offline.
struct DeviceProfile {
    std::string language = "en";  ///< An ISO 639 code.
    Culture culture;
    std::string name = "Simulated device";
    std::string uniqueId = "0000000000000000";
    bool isReachable = false;
};

/// The machine that the game runs on. It is a plain `DeviceProfile` until the app asks for the real one, so
/// that no test depends on where it runs.
class Device {
public:
    static constexpr std::string_view kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

    static void UseReal();
    static void Simulate(DeviceProfile profile);

    static const std::string& Language();
    static const Culture& CurrentCulture();
    /// The operating system, such as "Linux".
    static std::string_view Platform();
    static const std::string& Name();
    static const std::string& UniqueId();
    /// Whether there is any network at all; a request may still fail.
    static bool IsReachable();

    static bool HasPermission(std::string_view permission);
    /// A desktop asks nobody, and grants it at once.
    static void RequestPermission(std::string_view permission);
};

}  // namespace redoubt
