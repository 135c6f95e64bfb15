#include <fmt/core.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <deque>
#include <iostream>
#include <optional>

#include "engine/core/AppState.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StorageError.h"
#include "playtest/GameDriver.h"
#include "playtest/Navigation.h"
#include "playtest/Saves.h"
#include "soak/Apart.h"
#include "soak/Checks.h"
#include "soak/Monkey.h"
#include "soak/Snapshot.h"
#include "soak/Soaks.h"

namespace redoubt {
namespace {

/// Stored by the player in each frame: the number of the frame before, so that a save tells which frame's
/// commit was the last to land.
constexpr const char* kFrameKey = "soak frame";
/// Frames of one round are numbered from a base of their own, so that no round mistakes another's.
constexpr int kFramesPerRound = 1'000'000;
constexpr int kMostRounds = 2'000;
constexpr float kRichShare = 0.3f;
constexpr float kShortestLife = 0.2f, kLongestLife = 2.5f;
constexpr double kHomeSeconds = 3;

struct Frame {
    int number;
    std::string snapshot;
};

/// The save after each of the last frames of a game that is being killed.
class FrameLog {
public:
    /// Takes bytes of the pipe, which end anywhere.
    void Take(std::string_view bytes) {
        pending_ += bytes;
        for (;;) {
            int number = 0;
            std::uint32_t size = 0;
            if (pending_.size() < sizeof number + sizeof size) return;
            std::memcpy(&number, pending_.data(), sizeof number);
            std::memcpy(&size, pending_.data() + sizeof number, sizeof size);
            const std::size_t whole = sizeof number + sizeof size + size;
            if (pending_.size() < whole) return;
            frames_.push_back({number, pending_.substr(sizeof number + sizeof size, size)});
            if (frames_.size() > 3) frames_.pop_front();
            pending_.erase(0, whole);
        }
    }

    std::optional<int> Last() const {
        return frames_.empty() ? std::nullopt : std::optional(frames_.back().number);
    }
    const std::string* Find(int number) const {
        for (const Frame& frame : frames_) {
            if (frame.number == number) return &frame.snapshot;
        }
        return nullptr;
    }

private:
    std::string pending_;
    std::deque<Frame> frames_;
};

/// In the child: plays until it is killed, telling the pipe the save after every frame.
[[noreturn]] void PlayForever(const SoakOptions& options, int round, int pipe) {
    try {
        GameDriver game(SoakGame(options.folder, options.seed + round), {540, 960});
        if (round == 0) Saves::MakeRich(game, kRichShare);
        int frame = (round + 1) * kFramesPerRound;
        game.onFrame = [&] {
            ++frame;
            const std::string snapshot = SaveSnapshot::Take(options.folder).Encode();
            const auto size = static_cast<std::uint32_t>(snapshot.size());
            std::string message(reinterpret_cast<const char*>(&frame), sizeof frame);
            message.append(reinterpret_cast<const char*>(&size), sizeof size);
            if (!WriteAll(pipe, message + snapshot)) _exit(2);
            Preferences::SetInt(kFrameKey, frame);
        };
        Monkey monkey(game, options.seed * 7919 + round, Monkey::Style::Spend);
        for (;;) monkey.Act();
    } catch (const std::exception& error) {
        WriteAll(STDERR_FILENO, fmt::format("the game stopped: {}\n", error.what()));
    }
    _exit(3);
}

/// Runs a game for `seconds` of real time, kills it, and gathers what it told of its frames.
FrameLog PlayAndKill(const SoakOptions& options, int round, double seconds, Problems& problems) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        PlayForever(options, round, ends[1]);
    }
    close(ends[1]);

    FrameLog log;
    const auto killAt = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bool killed = false;
    char buffer[1 << 16];
    for (;;) {
        pollfd wanted{ends[0], POLLIN, 0};
        if (!killed && std::chrono::steady_clock::now() >= killAt) killed = kill(child, SIGKILL) == 0;
        if (poll(&wanted, 1, killed ? -1 : 5) <= 0) continue;
        const ssize_t got = read(ends[0], buffer, sizeof buffer);
        if (got == 0) break;
        if (got > 0) log.Take({buffer, static_cast<std::size_t>(got)});
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        problems.push_back(fmt::format("the game ended before it was killed, with status {}", status));
    return log;
}

/// In a child: opens the save alone, then the whole game on it.
std::string CheckSave(const SoakOptions& options, int round, const FrameLog& log) {
    std::vector<std::string> problems;
    {
        AppScope scope;
        Storage::Open(options.folder);
        if (!Storage::TakeNotices().empty()) problems.push_back("the save did not open as it was left");

        const int base = (round + 1) * kFramesPerRound;
        const int told = log.Last().value_or(base);
        // A commit carries the number of the frame before it; a save of an earlier round carries a smaller
        // one.
        const int stored = Preferences::GetInt(kFrameKey, 0);
        const bool ours = stored > base;
        const int landed = stored + 1;
        if (!ours && told > base + 1) problems.push_back("the save holds no frame of this game");
        if (ours && landed < told)
            problems.push_back(
                fmt::format("frame {} had ended, but the save is of frame {}", told - base, landed - base));
        const std::string* expected = ours ? log.Find(landed) : nullptr;
        if (options.tell) {
            std::cerr << fmt::format("kill {}: {} frames ended, the save is of frame {}{}\n", round + 1,
                                     told - base, ours ? landed - base : 1,
                                     expected ? ", as it was then" : "");
        }
        if (expected) {
            const SaveSnapshot then = SaveSnapshot::Decode(*expected).value();
            for (const std::string& difference : then.Differences(SaveSnapshot::Take(options.folder)))
                problems.push_back(
                    fmt::format("not as at the end of frame {}: {}", landed - base, difference));
        }
    }
    GameDriver game(SoakGame(options.folder, options.seed + round + 1000), {540, 960});
    game.Wait(kHomeSeconds);
    if (!GoHome(game)) problems.push_back("no way leads to the home screen");
    for (const std::string& problem : TakeGameProblems()) problems.push_back(problem);
    return JoinLines(problems);
}

}  // namespace

Problems KillAtRandom(const SoakOptions& options) {
    RandomSource chance(options.seed);
    Problems problems;
    for (int round = 0; round < std::min(options.count, kMostRounds); ++round) {
        Problems found;
        const FrameLog log = PlayAndKill(options, round, chance.Range(kShortestLife, kLongestLife), found);
        for (const std::string& line : Lines(RunApart([&] { return CheckSave(options, round, log); })))
            found.push_back(line);
        for (const std::string& problem : found)
            problems.push_back(fmt::format("kill {}: {}", round + 1, problem));
    }
    return problems;
}

}  // namespace redoubt
