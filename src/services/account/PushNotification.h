#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace redoubt {

/// Where a platform's push-messaging service reports, reached through `AppState`. A desktop has none.
struct PushMessaging {
    Signal<const std::string& /*token*/> onToken;
    Signal<const std::string& /*sender*/> onMessage;
};

/// Logs what the push-messaging service reports. The token is a secret, and is left out.
class PushNotification : public Component {
private:
    void OnStart() override;
};

}  // namespace redoubt
