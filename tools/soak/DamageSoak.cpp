#include <fmt/core.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include "engine/core/AppState.h"
#include "engine/core/Base64.h"
#include "engine/core/Random.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Storage.h"
#include "framework/prefs/SavePrefs.h"
#include "playtest/GameDriver.h"
#include "playtest/Navigation.h"
#include "playtest/Saves.h"
#include "soak/Apart.h"
#include "soak/Checks.h"
#include "soak/FullDisk.h"
#include "soak/Monkey.h"
#include "soak/ShownFigures.h"
#include "soak/Snapshot.h"
#include "soak/Soaks.h"

namespace redoubt {
namespace {

constexpr float kRichShare = 0.5f;
constexpr double kPlaySeconds = 8;
constexpr int kActsOnAFullDisk = 200;
constexpr double kOpenSeconds = 1.5, kBattleSeconds = 12;
/// Of real time: a game that takes longer to start and see every screen is stuck.
constexpr double kMostSecondsOfATour = 120;
/// Keys named for one way of spoiling them, after which the search for more stops.
constexpr int kMostBlamedAWay = 3;
/// Starts an answer that is a save and not a list of problems.
constexpr std::string_view kSaved = "save:";

namespace fs = std::filesystem;

/// The ways in which a plain value goes bad, by the kind of value it was: an int, a float or a text.
const std::array<std::array<PreferenceValue, 4>, 3>& PlainWays() {
    static const std::array<std::array<PreferenceValue, 4>, 3> ways{{
        {std::string("garbage"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1},
        {std::numeric_limits<float>::quiet_NaN(), -1e30f, 3.4e38f, std::string("x")},
        {std::string(), std::string("\x01\x02{[\"broken"), std::string(100'000, '9'), 7},
    }};
    return ways;
}

/// The ends of the range of a scrambled number, which still reads as a number once spoilt so.
constexpr std::array<float, 10> kExtremeNumbers{-std::numeric_limits<float>::max(),
                                                -2147483648.f,
                                                -1e9f,
                                                -1,
                                                0,
                                                1e9f,
                                                2147483647.f,
                                                std::numeric_limits<float>::max(),
                                                std::numeric_limits<float>::quiet_NaN(),
                                                std::numeric_limits<float>::infinity()};

/// The ways in which a file of the save goes bad: cut short, of another shape than its reader takes, or gone.
constexpr std::array<std::string_view, 4> kFileWays{"half a file", "[]", R"({"a":1})", "missing"};

/// Nothing for a file that is gone.
std::optional<std::string> DamagedFile(const std::string& whole, std::string_view way) {
    if (way == kFileWays.front()) return whole.substr(0, whole.size() / 2) + "\x01";
    if (way == kFileWays.back()) return std::nullopt;
    return std::string(way);
}

PreferenceValue Damaged(const PreferenceValue& value, RandomSource& chance) {
    const auto& ways = PlainWays()[value.index()];
    return ways[chance.Range(0, static_cast<int>(ways.size()))];
}

void Store(const std::string& key, const PreferenceValue& value) {
    std::visit(
        [&](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, int>) {
                Preferences::SetInt(key, held);
            } else if constexpr (std::is_same_v<std::decay_t<decltype(held)>, float>) {
                Preferences::SetFloat(key, held);
            } else {
                Preferences::SetString(key, held);
            }
        },
        value);
}

/// The name of the number whose scrambled form lies under the key, if it is one.
std::optional<std::string> ScrambledName(const std::string& key) {
    const std::optional<std::string> name = Base64::Decode(key);
    const auto isPrintable = [](char c) { return c >= ' ' && c <= '~'; };
    if (!name || name->empty() || !std::ranges::all_of(*name, isPrintable)) return std::nullopt;
    if (NumberKey(*name).encoded.text != key) return std::nullopt;
    return name;
}

/// Spoils the key in the way-th way: a scrambled number with an end of its range, a plain value by its kind,
/// or, when none is stored, as each kind in turn. Says how.
std::string Spoil(const std::string& key, std::size_t way) {
    if (const std::optional<std::string> name = ScrambledName(key)) {
        const float number = kExtremeNumbers[way % kExtremeNumbers.size()];
        SavePrefs::SetFloat(*name, number);
        return fmt::format("{} set to {}", *name, number);
    }
    const PreferenceValue* held = Preferences::Find(key);
    const auto& ways = PlainWays()[held ? held->index() : way % PlainWays().size()];
    const PreferenceValue& damage = ways[way % ways.size()];
    Store(key, damage);
    return fmt::format("{} set to {}", key, Describe(damage).substr(0, 20));
}

/// Starts the game and opens every screen that a button of the home screen leads to, and the battle: what
/// went wrong on the way.
std::string TourScreens(GameDriver& game) {
    std::vector<std::string> problems;
    game.Wait(kPlaySeconds);
    if (!GoHome(game)) return "no way leads to the home screen";
    for (const ButtonStop& stop : PressableButtons(game)) {
        if (!game.Tap(stop.path, stop.index)) continue;
        game.Wait(stop.path.ends_with("BtnPlayGame") ? kBattleSeconds : kOpenSeconds);
        for (const std::string& problem : TakeGameProblems())
            problems.push_back(fmt::format("{}: {}", stop.ShortName(), problem));
        for (const std::string& problem : ShownFigureProblems(game))
            problems.push_back(fmt::format("{}: {}", stop.ShortName(), problem));
        if (!GoHome(game)) {
            problems.push_back("no way home from " + stop.path);
            break;
        }
    }
    for (const std::string& problem : TakeGameProblems()) problems.push_back(problem);
    return JoinLines(problems);
}

/// The save after the game has been played on it for a few seconds and closed.
std::string PlayOn(const fs::path& folder, std::uint64_t seed) {
    std::vector<std::string> problems;
    {
        GameDriver game(SoakGame(folder, seed), {540, 960});
        game.Wait(kPlaySeconds);
        if (!GoHome(game)) problems.push_back("no way leads to the home screen");
        for (const std::string& problem : TakeGameProblems()) problems.push_back(problem);
        for (const std::string& problem : ShownFigureProblems(game)) problems.push_back(problem);
    }
    if (!problems.empty()) return JoinLines(problems);
    AppScope scope;
    Storage::Open(folder);
    return std::string(kSaved) + SaveSnapshot::Take(folder).Encode();
}

/// The save that `PlayOn` answered with, if it did not answer with problems.
std::optional<SaveSnapshot> SaveOf(std::string_view output) {
    if (!output.starts_with(kSaved)) return std::nullopt;
    output.remove_prefix(kSaved.size());
    return SaveSnapshot::Decode(output);
}

/// The keys and files whose loss the damage of `target` caused.
std::vector<std::string> Losses(const SaveSnapshot& played, const SaveSnapshot& damaged,
                                std::string_view target) {
    std::vector<std::string> losses;
    for (const auto& [key, value] : played.preferences) {
        if (key != target && !damaged.Find(key)) losses.push_back(fmt::format("{} was lost", key));
    }
    for (const auto& [name, text] : played.files) {
        if (name != target && !damaged.files.contains(name))
            losses.push_back(fmt::format("{} was lost", name));
    }
    return losses;
}

/// Whether the file, or a copy set aside, still holds that text.
bool Keeps(const fs::path& folder, const std::string& file, const std::string& text) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != file && !name.starts_with(file + ".damaged-")) continue;
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        if (bytes.str() == text) return true;
    }
    return false;
}

void Copy(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

/// Plays on a disk that takes no more bytes, then on one that does again: the game must say that it can't
/// save, go on meanwhile, and at the end hold all that was played. With a damaged database it starts on the
/// full disk, and must play on the last good copy until there is room to mend the save.
std::string PlayOnAFullDisk(const fs::path& folder, std::uint64_t seed, bool isDamaged) {
    std::vector<std::string> problems;
    SaveSnapshot played;
    {
        std::optional<FullDisk> full;
        std::vector<std::pair<std::string, PreferenceValue>> lastGood;
        if (isDamaged) {
            {
                AppScope scope;
                Storage::Open(folder);  // Keeps the last good copy.
                lastGood = Preferences::All();
            }
            fs::resize_file(folder / "preferences.db", fs::file_size(folder / "preferences.db") / 2);
            full.emplace();
        }
        GameDriver game(SoakGame(folder, seed), {540, 960});
        const auto isMissing = [](const auto& entry) { return !Preferences::HasKey(entry.first); };
        if (std::ranges::any_of(lastGood, isMissing))
            problems.push_back("the game did not play on the last good copy");
        Monkey monkey(game, seed, Monkey::Style::Spend);
        game.Wait(kPlaySeconds);
        full.emplace();
        bool told = false;
        for (int act = 0; act < kActsOnAFullDisk; ++act) {
            monkey.Act();
            told = told || !game.Widgets("SaveNotice/banner").empty();
        }
        if (!told) problems.push_back("nobody was told that the save failed");
        full.reset();
        for (int act = 0; act < kActsOnAFullDisk; ++act) monkey.Act();
        for (const std::string& problem : TakeGameProblems()) problems.push_back(problem);
        game.Restart();  // Quits in order, and saves on the way out.
        played = SaveSnapshot::Take(folder);
    }
    AppScope scope;
    Storage::Open(folder);
    for (const std::string& difference : played.Differences(SaveSnapshot::Take(folder)))
        problems.push_back("after the disk had room again, the save lost: " + difference);
    return JoinLines(problems);
}

/// Every key that the game asks for, from its start on the save through every screen.
std::vector<std::string> KeysTheGameReads(const fs::path& folder, std::uint64_t seed) {
    return Lines(RunApart(
        [&] {
            std::vector<std::string> keys;
            {
                GameDriver game(SoakGame(folder, seed), {540, 960});
                TourScreens(game);
                keys = Preferences::KeysAskedFor();
            }
            return JoinLines(keys);
        },
        kMostSecondsOfATour));
}

/// Spoils every key that the game reads at once, in each way in turn, and tours the screens. Where that
/// breaks something, halves the keys until those that break it alone are named.
class Spoiler {
public:
    Spoiler(const SoakOptions& options, fs::path original, fs::path work)
        : options_(options), original_(std::move(original)), work_(std::move(work)) {}

    Problems SpoilEveryKey() {
        Copy(original_, work_);
        const std::vector<std::string> keys = KeysTheGameReads(work_, options_.seed);
        if (keys.empty()) return {"the game's keys could not be gathered"};
        for (std::size_t way = 0; way < kExtremeNumbers.size(); ++way) {
            blamed_ = 0;
            Blame(keys, way);
        }
        return std::move(problems_);
    }

private:
    /// What broke, and how the keys were spoilt.
    std::pair<std::string, std::string> TourSpoilt(const std::vector<std::string>& keys, std::size_t way) {
        Copy(original_, work_);
        const std::string how = RunApart([&] {
            AppScope scope;
            Storage::Open(work_);
            std::string said;
            for (const std::string& key : keys) said = Spoil(key, way);
            Storage::Commit();
            return said;
        });
        const std::string broke = RunApart(
            [&] {
                GameDriver game(SoakGame(work_, options_.seed), {540, 960});
                return TourScreens(game);
            },
            kMostSecondsOfATour);
        if (options_.tell)
            std::cerr << fmt::format("{} keys, way {}: {}\n", keys.size(), way,
                                     broke.empty() ? "held" : "broke");
        return {broke, how};
    }

    /// True when the keys broke something.
    bool Blame(const std::vector<std::string>& keys, std::size_t way) {
        if (blamed_ >= kMostBlamedAWay) return false;
        const auto [broke, how] = TourSpoilt(keys, way);
        if (broke.empty()) return false;
        if (keys.size() > 1) {
            const auto half = keys.begin() + static_cast<std::ptrdiff_t>(keys.size() / 2);
            const bool first = Blame({keys.begin(), half}, way);
            const bool second = Blame({half, keys.end()}, way);
            if (first || second || blamed_ >= kMostBlamedAWay) return true;
        }
        ++blamed_;
        const std::string what =
            keys.size() == 1 ? how : fmt::format("{} keys together, such as {}", keys.size(), how);
        problems_.push_back(fmt::format("{}: {}", what, Lines(broke).front()));
        if (options_.tell) std::cerr << problems_.back() << "\n";
        return true;
    }

    const SoakOptions& options_;
    fs::path original_, work_;
    Problems problems_;
    int blamed_ = 0;
};

}  // namespace

Problems DamageEach(const SoakOptions& options) {
    const fs::path original = options.folder / "original", work = options.folder / "work";
    fs::create_directories(original);
    Problems problems = Lines(RunApart([&] {
        GameDriver game(SoakGame(original, options.seed), {540, 960});
        Saves::MakeRich(game, kRichShare);
        // Claims that a damaged milestone file could pay again.
        if (!GoHome(game) || !game.Tap("BtnMileStones")) return std::string("the milestones can't be opened");
        game.Wait(kOpenSeconds);
        if (!game.Tap("OnClaimAllReward")) return std::string("the milestones can't be claimed");
        game.Wait(kOpenSeconds);
        return GoHome(game) ? JoinLines(TakeGameProblems()) : "the rich save never reached home";
    }));
    if (!problems.empty()) return problems;

    // The same play on the undamaged save is what the damaged ones are held against.
    Copy(original, work);
    const std::string played = RunApart([&] { return PlayOn(work, options.seed); });
    const std::optional<SaveSnapshot> control = SaveOf(played);
    if (!control) return {"the undamaged save did not play: " + played};

    // Every file in every way, and as many keys as asked for, each in a way of its kind.
    std::vector<std::pair<std::string, std::string_view>> targets;
    for (const auto& [key, value] : control->preferences) targets.emplace_back(key, "");
    RandomSource chance(options.seed);
    chance.Shuffle(targets);
    targets.resize(std::min<std::size_t>(targets.size(), static_cast<std::size_t>(options.count)));
    for (const auto& [name, text] : control->files) {
        for (const std::string_view way : kFileWays) targets.emplace_back(name, way);
    }

    for (const auto& [target, fileWay] : targets) {
        Copy(original, work);
        const PreferenceValue* value = control->Find(target);
        const PreferenceValue damage = value ? Damaged(*value, chance) : PreferenceValue();
        const std::string how = value ? Describe(damage).substr(0, 20) : std::string(fileWay);
        const std::optional<std::string> damagedText =
            value ? std::nullopt : DamagedFile(control->files.at(target), fileWay);
        RunApart([&] {
            AppScope scope;
            Storage::Open(work);  // Keeps the last good copy, as a start does.
            if (value) Store(target, damage);
            Storage::Commit();
            return std::string();
        });
        // From outside the game, as a disk or a sync tool would.
        if (!value && damagedText) std::ofstream(work / target, std::ios::binary) << *damagedText;
        if (!value && !damagedText) fs::remove(work / target);

        const std::string output = RunApart([&] { return PlayOn(work, options.seed); });
        const std::optional<SaveSnapshot> after = SaveOf(output);
        std::vector<std::string> found = after ? Losses(*control, *after, target) : Lines(output);
        if (options.tell && after) {
            std::cerr << fmt::format("{} set to {}: {} values differ after play\n", target, how,
                                     control->Differences(*after, target).size());
        }
        // A damaged file puts the whole save back to where it was, so it plays on as the undamaged one did.
        if (!value && after) {
            for (const std::string& difference : control->Differences(*after))
                found.push_back("it played otherwise than the undamaged save: " + difference);
        }
        if (!value && after && damagedText && !Keeps(work, target, *damagedText))
            found.push_back("the damaged text was lost");
        for (const std::string& problem : found)
            problems.push_back(fmt::format("{} set to {}: {}", target, how, problem));
    }
    for (const bool isDamaged : {false, true}) {
        Copy(original, work);
        const std::string what = isDamaged ? "a damaged database on a full disk: " : "a full disk: ";
        for (const std::string& problem :
             Lines(RunApart([&] { return PlayOnAFullDisk(work, options.seed, isDamaged); })))
            problems.push_back(what + problem);
    }
    for (std::string& problem : Spoiler(options, original, work).SpoilEveryKey())
        problems.push_back(std::move(problem));
    return problems;
}

}  // namespace redoubt
