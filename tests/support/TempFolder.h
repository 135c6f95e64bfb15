/*
 * Gives a test its own folder on disk, with small helpers that take file names relative to it. The
 * object's lifetime is the folder's lifetime.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace redoubt {

/// An empty folder that is removed, with all that is in it, when the test ends.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X in place, so from here on path_ holds the real name.
        if (!mkdtemp(path_.data())) throw std::runtime_error("can't create " + path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

    bool Has(const std::string& name) const { return std::filesystem::exists(Path(name)); }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name)) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ostringstream bytes;
        // A missing file reads as an empty string, just like an empty one; use Has to tell them
        // apart.
        bytes << std::ifstream(Path(name)).rdbuf();
        return bytes.str();
    }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "redoubt-XXXXXX";
};

}  // namespace redoubt
