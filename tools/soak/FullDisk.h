#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace redoubt {

/// While it lives, no file can be written to past `mostBytes`: with none, the disk takes no more bytes, as a
/// full one would.
class FullDisk {
public:
    explicit FullDisk(std::uintmax_t mostBytes = 0) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{mostBytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_;
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace redoubt
