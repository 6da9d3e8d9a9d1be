// The options side panel.
#include "ui/side_panel.h"

namespace dravelo {

void draw_side_panel(DraveloApp&, const Labels&, WindowShell&) {}

} // namespace dravelo
