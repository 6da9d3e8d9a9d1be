// Every file write of a frame happens here, after drawing, so that drawing only
// changes the state and the outcome of each write is kept for the screen.
#pragma once

#include "app/dravelo_app.h"

namespace dravelo {

// The notes when an edit changed them, an export when one was asked for, and the
// settings and the listening options when they differ from the ones last written.
// A changed practice record is handed to its writer, whose last outcome is taken.
void write_changed_files(DraveloApp& app);

// One last attempt, as the window closes, at whatever a failing disk refused; the
// practice record handed over last is waited for first.
void write_unsaved_files(DraveloApp& app);

// Waits until the practice record handed over last is on disk (or refused), and
// takes the outcome as a frame would.
void wait_until_written(DraveloApp& app);

} // namespace dravelo
