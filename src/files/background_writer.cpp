// Only the latest text matters: each one is the whole file.
#include "files/background_writer.h"

#include <utility>

namespace dravelo {

BackgroundWriter::BackgroundWriter(DataFile file, std::function<void()> on_written)
    : file_(std::move(file)), on_written_(std::move(on_written)) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join(); // the worker writes what waits before it ends
}

void BackgroundWriter::write(std::string text) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(text);
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void BackgroundWriter::finish() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::optional<WriteResult> BackgroundWriter::last_result() const {
    const std::lock_guard lock(mutex_);
    return last_result_;
}

std::optional<std::filesystem::path> BackgroundWriter::set_aside_as() const {
    const std::lock_guard lock(mutex_);
    return set_aside_as_;
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || quitting_; });
        if (!waiting_)
            return; // quitting with nothing left to write
        const std::string text = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        lock.unlock();
        const WriteResult result = replace_data_file(file_, text);
        lock.lock();
        last_result_ = result;
        if (result.set_aside_as)
            set_aside_as_ = result.set_aside_as;
        lock.unlock();
        // Before `finish` returns, so whoever waited has been told as well.
        if (on_written_)
            on_written_();
        lock.lock();
        writing_ = false;
        finished_.notify_all();
    }
}

} // namespace dravelo
