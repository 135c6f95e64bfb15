#pragma once

#include <string>

struct sqlite3;

namespace redoubt {

/// Opens a connection to an SQLite file as `sqlite3_open_v2` does, answering with its result; the connection
/// is set even when that fails, for its message. A lock that another connection to the file holds is waited
/// out rather than taken for a failure: the checkpointer's thread holds one now and then for a moment, which
/// a busy machine can stretch.
int OpenConnection(const std::string& name, int flags, sqlite3** connection);

}  // namespace redoubt
