"""What an installation holds under its prefix, for `cmake --install` and the package
alike, and the facts about the build that CTest hands these tests."""

import os

# For each tool these tests run; none takes more than a few seconds.
TIMEOUT = 60
ICON_SIDES = (16, 24, 32, 48, 64, 128, 256, 512)


def installed_files(app_id):
    """Each file's path under the prefix, mapped to its side in pixels for a PNG icon and to
    None for any other file."""
    files = {
        "bin/dravelo": None,
        f"share/applications/{app_id}.desktop": None,
        f"share/metainfo/{app_id}.metainfo.xml": None,
        f"share/icons/hicolor/scalable/apps/{app_id}.svg": None,
        "share/doc/dravelo/copyright": None,
        "share/doc/dravelo/changelog.gz": None,
        "share/man/man1/dravelo.1.gz": None,
        "share/lintian/overrides/dravelo": None,
    }
    for side in ICON_SIDES:
        files[f"share/icons/hicolor/{side}x{side}/apps/{app_id}.png"] = side
    return files


def environment(name):
    value = os.environ.get(name)
    if not value:
        raise RuntimeError(f"{name} is not set (CTest sets it)")
    return value
