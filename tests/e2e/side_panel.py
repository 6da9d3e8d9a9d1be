"""Where the side panel's controls are in the 1200 x 800 window, checked against
screenshots."""

# A point inside the panel, where the wheel scrolls it.
PANEL_INSIDE = (120, 400)
# Once the panel is scrolled to its end, with the listening and study options, the
# phrase packs and the learner's own phrases below.
EXPORT_BUTTON = (120, 202)
# Under the export button, above the separator of the listening options below it.
STATUS_BAND = [(x, y) for x in range(16, 224) for y in range(220, 236)]
# The side panel's foot, the learner's own phrases, once the panel is scrolled to its end.
PASTE_ROWS_BUTTON = (120, 641)
MY_PHRASES_EXPORT_BUTTON = (120, 680)
