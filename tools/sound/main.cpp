/*
 * Renders the scores named on the command line to WAV files and lists them in clips.json. All
 * scores are read before the output folder is created, so one that can't be read leaves no files
 * behind. Errors travel as exceptions up to main, which prints them and returns 1.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "Mixdown.h"
#include "ScoreReader.h"
#include "WaveFile.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushing before the check brings out errors that would otherwise surface only when the file
    // closes, where they would go unnoticed.
    if (!(file << bytes).flush()) throw std::runtime_error(path.string() + " can't be written");
}

/// Writes the piece's WAV file and returns its entry in the list of clips.
std::string RenderClip(const Piece& piece, const fs::path& folder) {
    try {
        const Signal signal = Mixdown(piece);
        WriteFile(folder / (piece.name + ".wav"), EncodeWave(signal));
        return fmt::format(R"(  {{"name": "{}", "seconds": {:.5f}, "loop": {}}})", piece.name,
                           static_cast<double>(signal.size()) / kSampleRate, piece.loopLength > 0);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", piece.name, error.what()));
    }
}

void RenderAll(const fs::path& folder, const std::vector<std::string>& scores) {
    const std::vector<Piece> pieces = ReadScores(scores);
    fs::create_directories(folder);

    std::vector<std::future<std::string>> jobs;
    for (const Piece& piece : pieces) {
        // Looping pieces each render on a thread of their own; the others wait and run inside
        // get() on the calling thread.
        const std::launch when = piece.loopLength > 0 ? std::launch::async : std::launch::deferred;
        // The jobs refer to the pieces without copying them. As pieces is declared before jobs, it
        // outlives them even when an exception ends the function, because these futures wait for
        // their threads on destruction.
        jobs.push_back(std::async(when, RenderClip, std::cref(piece), folder));
    }
    std::vector<std::string> entries;
    // Collecting in order keeps the list in the order of the pieces, whichever finishes first. A
    // job's exception is rethrown here, before the list is written.
    for (std::future<std::string>& job : jobs) entries.push_back(job.get());
    WriteFile(folder / "clips.json", fmt::format("[\n{}\n]\n", fmt::join(entries, ",\n")));
}

}  // namespace
}  // namespace redoubt

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: render_sounds OUTPUT_FOLDER SCORE...\n");
        return 2;
    }
    try {
        redoubt::RenderAll(argv[1], {argv + 2, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
