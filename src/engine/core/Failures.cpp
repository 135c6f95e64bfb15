#include "engine/core/Failures.h"

#include <fmt/core.h>

#include "engine/core/AppState.h"
#include "engine/core/Log.h"

namespace redoubt {
namespace {

/// A handler that throws on every frame must not fill the memory of a game that nobody asks.
constexpr std::size_t kMostKept = 100;

struct FailureList {
    std::vector<std::string> messages;
    bool anyFatal = false;
};

}  // namespace

AssetError::AssetError(std::string_view file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file, problem)) {}

void Failures::Record(const std::exception& error) {
    Log::Error(error.what());
    auto& list = AppState<FailureList>();
    if (list.messages.size() < kMostKept) list.messages.emplace_back(error.what());
    if (dynamic_cast<const AssetError*>(&error)) list.anyFatal = true;
}

std::vector<std::string> Failures::Take() {
    return std::exchange(AppState<FailureList>().messages, {});
}

bool Failures::AnyFatal() {
    return AppState<FailureList>().anyFatal;
}

}  // namespace redoubt
