// Replacing a data file on a thread of its own, so the GUI thread never waits for the disk.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "files/file_io.h"

namespace dravelo {

// Takes whole texts of one file and writes each durably on its worker. A text handed
// over while a write is under way waits; a newer one replaces it, since each text is
// the whole file. The worker starts with the first text.
class BackgroundWriter {
  public:
    // The writer owns `file` from now on, its set-aside included. `on_written` runs on
    // the worker after each write.
    explicit BackgroundWriter(DataFile file, std::function<void()> on_written = {});
    // Waits until the latest text is written.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void write(std::string text);

    // Waits until the latest text handed over is written.
    void finish();

    // How the last finished write went; none before the first one.
    std::optional<WriteResult> last_result() const;

    // Where a write kept the unloadable original, once one has; later writes keep it known.
    std::optional<std::filesystem::path> set_aside_as() const;

  private:
    void run();

    DataFile file_; // the worker's alone once it runs
    const std::function<void()> on_written_;

    // Shared with the worker, under the mutex.
    mutable std::mutex mutex_;
    std::condition_variable wake_;     // a text waits, or the writer quits
    std::condition_variable finished_; // a write ended
    std::optional<std::string> waiting_;
    bool writing_ = false;
    bool quitting_ = false;
    std::optional<WriteResult> last_result_;
    std::optional<std::filesystem::path> set_aside_as_;

    std::thread thread_; // started by the first text
};

} // namespace dravelo
