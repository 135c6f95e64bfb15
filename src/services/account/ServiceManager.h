#pragma once

#include <memory>

#include "framework/actors/Singleton.h"
#include "services/account/GamesService.h"

namespace redoubt {

/// Signs the player in to the games service at start-up and reads the saved game there. Progress lives on the
/// device alone: what is read is dropped, and nothing is written.
class ServiceManager : public SingletonGame<ServiceManager> {
public:
    using OnOutcome = GamesService::OnOutcome;

    /// Start hook.
    static void CreateInstance(std::unique_ptr<GamesService> service = std::make_unique<GamesService>());
    static bool IsSignInService();
    static void SignInService(OnOutcome onAnswer);

    explicit ServiceManager(std::unique_ptr<GamesService> service) : service_(std::move(service)) {}

    /// Activates the service and signs in.
    void Init();
    void SignIn(OnOutcome onAnswer = {});
    bool IsSignIn() const;
    ServiceUser CurrentUser() const;

    void SyncCloudData();
    void SaveToCloud();
    void ReportScore(const std::string& board, std::int64_t score, OnOutcome onAnswer);
    /// An empty id shows all the boards.
    void ShowLeaderboardUI(const std::string& board = "");

private:
    void OnCreate() override;
    Routine FinishSignIn(bool success, OnOutcome onAnswer);

    std::unique_ptr<GamesService> service_;
    bool active_ = false;
};

}  // namespace redoubt
