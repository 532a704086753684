"""Drawing primitives shared by the level drawing generators (levels/levelN/make_drawing.py).

Each returns one art item (or a list of them) of the drawing format of docs/drawing-format.md.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import paint, rect_art as rect, text_art as text  # noqa: E402,F401


def rrect(x, y, w, h, r=10, fill=None, stroke=None, width=2, frames=None):
    a = rect(x, y, w, h, fill, stroke, width, frames)
    a["type"] = "rrect"
    a["r"] = r
    return a


def ellipse(x, y, w, h, fill=None, stroke=None, width=2, frames=None):
    a = rect(x, y, w, h, fill, stroke, width, frames)
    a["type"] = "ellipse"
    return a


def poly(points, fill=None, stroke=None, width=2, frames=None):
    return paint({"type": "poly", "points": points}, fill, stroke, width, frames)


def line(points, stroke="#000000", width=3, frames=None):
    a = {"type": "line", "points": points, "stroke": stroke, "width": width}
    if frames is not None:
        a["frames"] = frames
    return a


def box(x, y, w, h, fill, caption, size=16, ink="#ffffff", stroke="#000000", frames=None,
        r=8, bold=True):
    """A rounded box with a caption in its middle."""
    lines = caption.count("\n") + 1
    th = size * 1.3 * lines + 4
    return [rrect(x, y, w, h, r, fill, stroke, 2, frames),
            text(x + 2, y + h / 2 - th / 2, w - 4, th, caption, size, ink, "center", bold,
                 frames)]


def flat(*parts):
    out = []
    for p in parts:
        if isinstance(p, list):
            out.extend(p)
        else:
            out.append(p)
    return out
