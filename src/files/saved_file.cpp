// Saving through the background writer, and what the GUI thread knows of it.
#include "files/saved_file.h"

#include <utility>

#include "files/background_writer.h"

namespace dravelo {

// These are defaulted here rather than in the header because moving or destroying the unique_ptr
// needs BackgroundWriter complete, and only this file includes its header.
SavedFile::SavedFile() = default;
SavedFile::SavedFile(SavedFile&&) noexcept = default;
SavedFile& SavedFile::operator=(SavedFile&&) noexcept = default;
SavedFile::~SavedFile() = default;

SavedFile saved_file(DataFile file, std::function<void()> on_written) {
    SavedFile saved;
    saved.path = file.path;
    saved.found_unloadable = file.set_aside_before_write;
    // With no path there is no writer: save then only records no_folder, and take_outcome leaves
    // that failure alone.
    if (file.path)
        saved.writer = std::make_unique<BackgroundWriter>(std::move(file), std::move(on_written));
    return saved;
}

void save(SavedFile& file, std::string text) {
    if (file.writer)
        file.writer->write(std::move(text));
    else
        file.failure = WriteFailure::no_folder;
}

void save_if_changed(SavedFile& file, std::string text) {
    if (text == file.last_text)
        return;
    // The text is recorded before it is handed over, so a text whose write fails is sent again
    // only after it changes.
    file.last_text = text;
    save(file, std::move(text));
}

void take_outcome(SavedFile& file) {
    if (!file.writer)
        return;
    // The result is none while no write has finished, and the earlier failure then stays.
    if (const std::optional<WriteResult> result = file.writer->last_result())
        file.failure = result->failure;
    file.set_aside_as = file.writer->set_aside_as();
}

void wait_until_written(SavedFile& file) {
    if (file.writer)
        file.writer->finish();
    take_outcome(file);
}

} // namespace dravelo
