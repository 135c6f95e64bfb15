#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace redoubt {

struct ServiceUser {
    std::string userName;
    std::string id;
    bool authenticated = false;
};

/// What the game asks of a platform's games service. It answers on the main thread, at once or later.
/// This base is the service that the game ships with, to which nobody can sign in.
class GamesService {
public:
    using OnOutcome = std::function<void(bool)>;
    using OnBytes = std::function<void(std::optional<std::string>)>;

    virtual ~GamesService() = default;

    /// Tells whether the service can be used.
    virtual bool Activate() { return true; }
    virtual ServiceUser LocalUser() const { return {}; }
    virtual void Authenticate(OnOutcome onAnswer) { onAnswer(false); }

    /// Prefers the cached copy to the network's, and of two that conflict the one played longest.
    virtual void OpenSavedGame(const std::string& /*name*/, OnOutcome onOpened) { onOpened(false); }
    virtual void ReadSavedGame(const std::string& /*name*/, OnBytes onRead) { onRead(std::nullopt); }

    virtual void ReportScore(const std::string& /*board*/, std::int64_t /*score*/, OnOutcome onAnswer) {
        onAnswer(false);
    }
    /// An empty id shows all the boards.
    virtual void ShowLeaderboard(const std::string& /*board*/) {}
};

}  // namespace redoubt
