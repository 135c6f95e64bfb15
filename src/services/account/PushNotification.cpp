/*
 * On start, connects two handlers to the shared `PushMessaging` signals; they write a log line for
 * a token or a message and do nothing else.
 */
#include "services/account/PushNotification.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/layout/ComponentTypes.h"

namespace redoubt {

REGISTER_COMPONENT(PushNotification);

void PushNotification::OnStart() {
    auto& messaging = AppState<PushMessaging>();
    messaging.onToken.Connect(*this, [](const std::string&) { Log::Info("Received Registration Token: "); });
    messaging.onMessage.Connect(
        *this, [](const std::string& sender) { Log::Info("Received a new message from: " + sender); });
}

}  // namespace redoubt
