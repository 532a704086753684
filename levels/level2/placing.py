"""Art items of the drawing documents, shared by the level 2 and 3 generators."""
from svgkit import placed, tap_area  # noqa: F401


def sv(src, gid, at=(0, 0), scale=1, frames=None):
    """Part `gid` of a sheet, moved so that the sheet point `at` is the symbol's origin;
    `frames` is a frame number or [from, to]."""
    return placed(src, gid, at, scale=scale, frames=frames, digits=2)
