"""Art items and tap areas of the drawing documents, shared by the level 2 and 3 generators."""
from svgkit import art


def tap_area(x, y, w, h):
    """An invisible rectangle that takes taps (and keeps the thing's bounds)."""
    return {"type": "rect", "x": x, "y": y, "w": w, "h": h}


def sv(src, gid, at=(0, 0), scale=1, frames=None):
    """Part `gid` of a sheet, moved so that the sheet point `at` is the symbol's origin;
    `frames` is a frame number or [from, to]."""
    a = art(src, gid, x=round(-at[0] * scale, 2), y=round(-at[1] * scale, 2),
            scale=scale if scale != 1 else None)
    if frames is not None:
        a["frames"] = [frames, frames] if isinstance(frames, int) else frames
    return a
