#include "engine/core/Assets.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/AppState.h"
#include "engine/core/Failures.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

struct AssetRoot {
    fs::path folder = fs::path(Assets::ProgramFolder()) / "assets";
};

}  // namespace

void Assets::SetRoot(std::string folder) {
    AppState<AssetRoot>().folder = std::move(folder);
}

std::string Assets::ProgramFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = base ? base : "./";
    SDL_free(base);
    return folder;
}

std::string Assets::Path(std::string_view asset) {
    return AppState<AssetRoot>().folder / asset;
}

std::string Assets::PictureFile(std::string_view name) {
    return "art/" + std::string(name) + ".svg";
}

bool Assets::Exists(std::string_view asset) {
    std::error_code error;
    return fs::is_regular_file(Path(asset), error);
}

std::string Assets::Read(std::string_view asset) {
    std::ifstream file(Path(asset), std::ios::binary);
    if (!file) throw AssetError(Path(asset), "the file is missing or can't be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::error_code error;
    const fs::recursive_directory_iterator entries(Path(folder), error);
    if (error) throw AssetError(Path(folder), "the folder is missing or can't be read");

    std::vector<std::string> assets;
    for (const fs::directory_entry& entry : entries) {
        if (entry.path().extension() != extension) continue;
        assets.push_back(entry.path().lexically_relative(AppState<AssetRoot>().folder).generic_string());
    }
    std::ranges::sort(assets);
    return assets;
}

}  // namespace redoubt
