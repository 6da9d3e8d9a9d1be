// How the program's heap hands memory out and back: set once, before any thread starts.
#pragma once

namespace dravelo {

// Start-up allocates in bursts, one after the other: the preparation thread's scratch
// for the fonts (FreeType's glyph buffers in pieces of 256 KiB, the atlas's input) is
// freed as the fonts are baked, and then the GUI thread allocates as much again for
// the GL driver's shader compiler. Faulting fresh pages in is most of what those bursts
// cost, and so it is for every save, whose file's text of up to a few megabytes is made
// on the GUI thread and freed by its writer. With one arena for every thread, blocks
// under 4 MiB taken from it rather than mapped on their own, and freed memory kept
// rather than given back at once, each reuses the pages the one before freed. What
// start-up freed goes back to the system once, after the first frame.
void share_freed_memory_between_threads();

} // namespace dravelo
