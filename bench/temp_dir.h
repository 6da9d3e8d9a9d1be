// A directory for the files a benchmark writes, removed with its content afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace dravelo::bench {

class TempDir {
  public:
    TempDir() {
        // mkdtemp rewrites the trailing XXXXXX of the buffer in place, so `pattern` must be a
        // writable copy, and `path_` takes the name it made; on failure the constructor throws
        // before `path_` is set.
        std::string pattern = (std::filesystem::temp_directory_path() / "dravelo-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary directory");
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload of remove_all reports failure instead of throwing, so the
        // destructor cannot throw.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted so that only one object removes the directory.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace dravelo::bench
