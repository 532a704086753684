"""Drawing primitives shared by the level drawing generators (levels/levelN/make_drawing.py).

Each returns one art item (or a list of them) of the drawing format of docs/drawing-format.md.
"""

def paint(a, fill, stroke, width, frames):
    """Adds the fill, the stroke with its width and the frame span to an art item."""
    if fill:
        a["fill"] = fill
    if stroke:
        a["stroke"] = stroke
        a["width"] = width
    if frames is not None:
        a["frames"] = frames
    return a


def rect(x, y, w, h, fill=None, stroke=None, width=2, frames=None):
    return paint({"type": "rect", "x": x, "y": y, "w": w, "h": h}, fill, stroke, width, frames)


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


def text(x, y, w, h, s, size=18, fill="#ffffff", align="center", bold=False, frames=None):
    a = {"type": "text", "x": x, "y": y, "w": w, "h": h, "text": s, "size": size,
         "fill": fill, "align": align, "bold": bold}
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
