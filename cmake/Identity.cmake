# How the program presents itself to desktops and package managers; each text is
# written here once and filled into the desktop entry, the metainfo and the package.

# Names the desktop entry, the icon and the metainfo, and is the Wayland app id.
set(DRAVELO_APP_ID io.github.dravelo.Dravelo)
# The day the project's version was released.
set(DRAVELO_RELEASE_DATE 2026-12-15)
set(DRAVELO_DEVELOPERS "The Dravelo developers")
# Who answers for the Debian package; whoever publishes it sets an address that is read.
set(DRAVELO_MAINTAINER "${DRAVELO_DEVELOPERS} <dravelo@users.noreply.github.com>" CACHE STRING
    "The package's maintainer, as \"Name <address>\"")

set(DRAVELO_SUMMARY_ES "Estudia frases cotidianas en español con tarjetas")
# Wrapped for the package's control file, where a line stays under 80 characters.
set(DRAVELO_DESCRIPTION "\
Dravelo shows everyday Spanish phrases one card at a time: the phrase, its
pronunciation, the English meaning, its level and category, and two example
sentences. Move with the buttons, the arrow keys or a swipe; shuffle, search,
filter by level and category, let the cards advance by themselves, present in
full screen, and keep a note on every phrase, saved as you type and exported
to Markdown. The interface speaks Spanish or English.")
# Where the metainfo's screenshots are published: docs/screenshots on the main branch.
set(DRAVELO_SCREENSHOTS_URL https://raw.githubusercontent.com/dravelo/dravelo/main/docs/screenshots)
