/*
 * Routes account requests to the games service and guards most of them with a sign-in check.
 * Creation activates the service and then signs in; the answer is passed on at the end of a frame,
 * and success starts the cloud read. The static calls also work before an instance exists, and
 * then report that nobody is signed in.
 */
#include "services/account/ServiceManager.h"

#include "engine/platform/Device.h"
#include "framework/settings/GameSettings.h"

namespace redoubt {
namespace {

constexpr const char* kSavedGame = "GameDatas";

ServiceUser TestUser() {
    return {.userName = Device::Name(), .id = Device::UniqueId(), .authenticated = true};
}

}  // namespace

void ServiceManager::CreateInstance(std::unique_ptr<GamesService> service) {
    CreatePersistent<ServiceManager>("Service-System", std::move(service));
}

void ServiceManager::OnCreate() {
    SingletonGame::OnCreate();
    // A manager that isn't the registered instance skips this, so it doesn't activate its service
    // or sign in.
    if (instance() == this) Init();
}

void ServiceManager::Init() {
    // Must come before `SignIn`, which gives up at once while `active_` is false.
    active_ = service_->Activate();
    SignIn();
}

bool ServiceManager::IsSignInService() {
    return instance() && instance()->IsSignIn();
}

void ServiceManager::SignInService(OnOutcome onAnswer) {
    if (instance()) return instance()->SignIn(std::move(onAnswer));
    if (onAnswer) onAnswer(false);
}

void ServiceManager::SignIn(OnOutcome onAnswer) {
    if (active_ && Device::IsReachable()) {
        service_->Authenticate([this, onAnswer](bool success) { Run(FinishSignIn(success, onAnswer)); });
    } else if (onAnswer) {
        onAnswer(false);
    }
}

// The caller hears the outcome before the cloud read begins. `onAnswer` is taken by value because
// the routine goes on after the service's callback has returned.
Routine ServiceManager::FinishSignIn(bool success, OnOutcome onAnswer) {
    co_await EndOfFrame();
    if (onAnswer) onAnswer(success);
    if (success) SyncCloudData();
}

// Losing the network makes this false even while the user stays authenticated.
bool ServiceManager::IsSignIn() const {
    return Device::IsReachable() && CurrentUser().authenticated;
}

ServiceUser ServiceManager::CurrentUser() const {
    return GameSettings::Instance().testService ? TestUser() : service_->LocalUser();
}

void ServiceManager::SyncCloudData() {
    if (!IsSignIn()) return;
    // The read waits for the open to succeed, since the service may answer later.
    service_->OpenSavedGame(kSavedGame, [this](bool opened) {
        if (opened) service_->ReadSavedGame(kSavedGame, [](std::optional<std::string>) {});
    });
}

void ServiceManager::SaveToCloud() {
    if (IsSignIn()) service_->OpenSavedGame(kSavedGame, [](bool) {});
}

void ServiceManager::ReportScore(const std::string& board, std::int64_t score, OnOutcome onAnswer) {
    if (IsSignIn()) service_->ReportScore(board, score, std::move(onAnswer));
}

void ServiceManager::ShowLeaderboardUI(const std::string& board) {
    if (IsSignIn()) return service_->ShowLeaderboard(board);
    SignIn([this, board](bool) { service_->ShowLeaderboard(board); });
}

}  // namespace redoubt
