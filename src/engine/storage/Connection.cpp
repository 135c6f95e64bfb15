#include "engine/storage/Connection.h"

#include <sqlite3.h>

namespace redoubt {
namespace {

/// Far longer than any lock of our own lasts, even with the machine's cores all taken: a frame that waits
/// this long costs less than a commit that fails. Only a lock that another program holds outlasts it.
constexpr int kLongestWaitMs = 5000;

}  // namespace

int OpenConnection(const std::string& name, int flags, sqlite3** connection) {
    const int opened = sqlite3_open_v2(name.c_str(), connection, flags, nullptr);
    if (opened == SQLITE_OK) sqlite3_busy_timeout(*connection, kLongestWaitMs);
    return opened;
}

}  // namespace redoubt
