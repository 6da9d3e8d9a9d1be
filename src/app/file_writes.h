// Every file write of a frame happens here, after drawing, so that drawing only
// changes the state and the outcome of each write is kept for the screen.
#pragma once

#include <vector>

#include "app/dravelo_app.h"

namespace dravelo {

// Hands over the notes when an edit changed them, the practice record after a grade,
// and the settings and the listening options when they differ from the ones last
// handed over; takes each writer's last outcome; writes an export when one was asked
// for; acts on the choices of the closing window.
void write_changed_files(DraveloApp& app);

// Waits until every text handed over is on disk (or refused), and takes the outcomes.
void wait_until_written(DraveloApp& app);

// Waits for every writer, then tries once more each file whose last save failed;
// the files still unsaved.
std::vector<UnsavedFile> save_everything(DraveloApp& app);

// As the window is asked to close: true when everything is saved and the program may
// end; otherwise the window stays and asks what to do.
bool close_when_saved(DraveloApp& app);

// Try again, export the notes to the home folder, quit without saving, or keep working.
void act_on_close_choices(DraveloApp& app);

} // namespace dravelo
