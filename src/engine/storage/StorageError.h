#pragma once

#include <stdexcept>

namespace redoubt {

/// The data folder or a file in it can't be used. The message says which, and why.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Another copy of the game is using the data folder.
class FolderInUse : public StorageError {
public:
    using StorageError::StorageError;
};

/// The disk works, but the preferences database on it is not as the game left it.
class DamagedDatabase : public StorageError {
public:
    using StorageError::StorageError;
};

}  // namespace redoubt
