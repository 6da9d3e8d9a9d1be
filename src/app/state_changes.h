// The changes of mode that several controls make, each in one place.
#pragma once

#include "app/dravelo_app.h"

namespace dravelo {

// Full-screen presentation on or off; the frame driver has the window follow.
void set_fullscreen(DraveloApp& app, bool fullscreen);

// The automatic advance on or off. Switched on, its first step comes one whole
// interval later rather than at once when the last step was long ago.
void set_auto_scroll(DraveloApp& app, bool on);

// Whether a search typed without accents finds text with them; a search under way
// is run again.
void set_ignore_accents(DraveloApp& app, bool on);

// A form or a preview takes the central area: the practice screen closes and
// full-screen mode ends.
void take_central_area(DraveloApp& app);

// Empties the search field and selects again without it.
void clear_search(DraveloApp& app);

} // namespace dravelo
