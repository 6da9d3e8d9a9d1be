// The language box of the options panel: one selectable button per interface language.
#pragma once

#include "labels/ui_language.h"
#include "ui/window_shell.h"

namespace dravelo {

// "Espanol" above "English" in a filled box; a click switches `language`.
void draw_language_box(UILanguage& language, WindowShell& shell);

} // namespace dravelo
