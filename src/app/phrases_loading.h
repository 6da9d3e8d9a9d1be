// A large phrases.json read on a thread of its own, so that the window shows first;
// a small one is read before the first frame, as every other file is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/file_io.h"

namespace dravelo {

struct DraveloApp;

// Files up to this size are read at once: a few thousand phrases, read in a few
// milliseconds.
inline constexpr std::uintmax_t phrases_read_at_start_bytes = std::uintmax_t{1} << 20;

// Known only where it is made: its thread headers stay out of the state's header.
class PhrasesReadingThread;

struct PhrasesLoading {
    PhrasesLoading();
    PhrasesLoading(PhrasesLoading&&) noexcept;
    PhrasesLoading& operator=(PhrasesLoading&&) noexcept;
    ~PhrasesLoading(); // waits for the reader

    std::unique_ptr<PhrasesReadingThread> reader; // none once the phrases are in the catalog
    std::function<void()> file_written;           // for the file's writer, made once it is read
    std::size_t saved_index = 0;                  // the position start-up restored
    std::string first_card;                       // the card shown while the phrases were read
};

// Reads `file` now when it is small, otherwise starts reading it; `file_written` runs
// on the reading thread when it is done, to wake a frame.
void start_loading_phrases(DraveloApp& app, DataFile file, std::function<void()> file_written);

// Adds the phrases read once they are: `wait` for them, or only when they already are.
// The learner's own phrases stand over the pack's of the same text, the renamed
// catalog phrases' notes and practice follow them, and the selection is made again:
// at the position start-up restored when the learner has not moved yet.
void finish_loading_phrases(DraveloApp& app, bool wait);

} // namespace dravelo
