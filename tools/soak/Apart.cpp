/*
 * Forks a child that does the work and sends its answer back through a pipe, which the parent
 * reads until it closes or the time is up. The parent must read before it waits for the child: an
 * answer bigger than the pipe's buffer would otherwise leave both waiting for each other.
 */
#include "soak/Apart.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <exception>

namespace redoubt {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // May take only a part: of 100 bytes, 60 written leave 40 for the next round.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string RunApart(const std::function<std::string()>& work, double mostSeconds) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (child == 0) {
        close(ends[0]);
        std::string output;
        try {
            output = work();
        } catch (const std::exception& error) {
            output = fmt::format("stopped by an exception: {}", error.what());
        }
        // Skips the exit handlers and stream buffers inherited from the parent, which would
        // otherwise run or be written twice.
        _exit(WriteAll(ends[1], output) ? 0 : 1);
    }

    // While the parent held this end open, read could never return 0 for the end of the output.
    close(ends[1]);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(mostSeconds);
    std::string output;
    bool hung = false;
    char buffer[1 << 16];
    for (;;) {
        if (mostSeconds > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            pollfd waiting{ends[0], POLLIN, 0};
            if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) == 0) {
                hung = true;
                kill(child, SIGKILL);
                break;
            }
        }
        const ssize_t got = read(ends[0], buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Comes before the signal check, or the parent's own SIGKILL would be told as a crash.
    if (hung) return output + fmt::format("\nhung: still at work after {} s", mostSeconds);
    if (WIFSIGNALED(status)) output += fmt::format("\ncrashed: {}", strsignal(WTERMSIG(status)));
    return output;
}

}  // namespace redoubt
