// The whole life of the program's window.
#pragma once

namespace dravelo {

// Opens the window, runs frames until it is closed and returns the exit status:
// 0 after a normal close, 1 (with one "Error: …" line on standard error) when
// the window cannot be shown.
int run_program();

} // namespace dravelo
