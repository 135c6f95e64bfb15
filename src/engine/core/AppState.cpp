#include "engine/core/AppState.h"

#include <stdexcept>
#include <vector>

namespace redoubt {
namespace {

std::vector<void (*)()> releases;
bool scopeIsOpen = false;

}  // namespace

AppScope::AppScope() {
    if (std::exchange(scopeIsOpen, true)) throw std::logic_error("only one app can run at a time");
}

AppScope::~AppScope() {
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
    scopeIsOpen = false;
}

void AppScope::AtEnd(void (*release)()) {
    releases.push_back(release);
}

}  // namespace redoubt
