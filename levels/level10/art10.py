"""Level 10's palette and drawing helpers: a terracotta lounge with cream wainscot, a walnut
herringbone floor and brass fittings.

Sheets are drawn in design pixels. A prop's frames are drawn around a local origin (a group
translated to the sheet's middle), so the drawing document places a part with the sheet point
of that origin at the prop's registration point (see `Sheet.at`).
"""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from svgkit import Doc, art, shade  # noqa: E402

FOLDER = "level10"

# ---------------------------------------------------------------------------- the palette

WALL = "#b8654a"        # terracotta wallpaper
WALL_D = shade(WALL, -0.12)
WAINSCOT = "#efe3c8"    # cream panels under the dado rail
CORNICE = "#f3ead6"
SKIRT = "#5a3620"
FLOOR = "#8a5a34"       # walnut herringbone
WOOD = "#6b4226"        # dark walnut furniture
OAK = "#b07a46"
BRASS = "#d7a640"
STEEL = "#a9b0b5"
IRON = "#4b5054"
BLACK = "#23262b"
VELVET = "#2f6e68"      # teal upholstery
PAPER = "#f4ecd6"
INK = "#1f2a44"
GLASS = "#8fb8c9"
RED = "#c0392b"
GREEN = "#3f8f4f"
LAMP = "#ffd98a"

FLOOR_Y = 435           # where the back wall meets the floor in both views
DADO_Y = 300


def dark(c, a=0.2):
    return shade(c, -abs(a))


def light(c, a=0.15):
    return shade(c, abs(a))


def edge(c):
    return shade(c, -0.45)


def r2(v):
    return round(v, 2)


def poly_d(points, close=True):
    d = "M" + " L".join(f"{r2(x)} {r2(y)}" for x, y in points)
    return d + (" Z" if close else "")


def seg(doc, x1, y1, x2, y2, colour, width=2, opacity=None):
    """A straight stroke with round ends as a filled outline (so it measures to its own ink)."""
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy) or 1
    r = width / 2
    ox, oy = -dy / n * r, dx / n * r
    return doc.path(f"M{r2(x1 + ox)} {r2(y1 + oy)} L{r2(x2 + ox)} {r2(y2 + oy)} "
                    f"A{r2(r)} {r2(r)} 0 0 0 {r2(x2 - ox)} {r2(y2 - oy)} "
                    f"L{r2(x1 - ox)} {r2(y1 - oy)} A{r2(r)} {r2(r)} 0 0 0 {r2(x1 + ox)} {r2(y1 + oy)} Z",
                    fill=colour, opacity=opacity)


def circle_pts(cx, cy, r, n, turn=-90):
    return [(cx + r * math.cos(math.radians(turn + 360 * i / n)),
             cy + r * math.sin(math.radians(turn + 360 * i / n))) for i in range(n)]


def box3d(doc, x, y, w, h, colour, r=4, top=0, outline=True, grad=True):
    """A front-facing block with a lighter top face of height `top` and soft shading."""
    out = []
    if top:
        out.append(doc.path(poly_d([(x, y), (x + w, y), (x + w - top * 0.6, y - top), (x + top * 0.6, y - top)]),
                            fill=light(colour, 0.2), stroke=edge(colour) if outline else None, width=1.2))
    out.append(doc.rrect(x, y, w, h, r, fill=doc.vgrad(light(colour, 0.08), dark(colour, 0.12)) if grad else colour,
                         stroke=edge(colour) if outline else None, width=1.5))
    return out


class Sheet:
    """A Doc whose parts are drawn around a local origin (ox, oy) of the sheet."""

    def __init__(self, name, w, h, ox=None, oy=None):
        self.doc = Doc(w, h)
        self.name = name
        self.src = f"{FOLDER}/{name}.svg"
        self.ox = w / 2 if ox is None else ox
        self.oy = h / 2 if oy is None else oy

    def part(self, gid):
        """A group with id `gid`; its returned inner group draws in local coordinates."""
        g = self.doc.group(gid)
        return self.doc.group(None, parent=g, transform=f"translate({_n(self.ox)},{_n(self.oy)})")

    def at(self, gid, x=0, y=0, scale=1, frames=None):
        """The art item that draws part `gid` with its local origin at (x, y) of the symbol."""
        a = art(self.src, gid, x=r2(x - self.ox * scale), y=r2(y - self.oy * scale),
                scale=scale if scale != 1 else None)
        if frames is not None:
            a["frames"] = [frames, frames] if isinstance(frames, int) else list(frames)
        return a

    def write(self, art_dir):
        path = os.path.join(art_dir, self.src)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(paint_opacity(self.doc.svg()))
        return self


_OPACITY = re.compile(r' opacity="([^"]+)"')


def _tag_opacity(m):
    tag = m.group(0)
    o = _OPACITY.search(tag)
    if not o:
        return tag
    fill_none = 'fill="none"' in tag
    has_stroke = ' stroke="' in tag
    parts = ([] if fill_none else [f'fill-opacity="{o.group(1)}"']) + ([f'stroke-opacity="{o.group(1)}"'] if has_stroke else [])
    return _OPACITY.sub(" " + " ".join(parts) if parts else "", tag, count=1)


def paint_opacity(svg):
    """A shape's opacity as fill and stroke opacity: the whole-element kind makes the renderer
    paint it through a group, whose measured ink then spans the whole sheet (misplacing taps)."""
    return re.sub(r"<(rect|ellipse|path|polygon|line)\b[^>]*>", _tag_opacity, svg)


def _n(v):
    return r2(v) if isinstance(v, float) else v


def tap_area(x, y, w, h, frames=None):
    """An invisible rectangle that takes taps (and keeps the thing's bounds)."""
    a = {"type": "rect", "x": r2(x), "y": r2(y), "w": r2(w), "h": r2(h)}
    if frames is not None:
        a["frames"] = [frames, frames] if isinstance(frames, int) else list(frames)
    return a


def centred_tap(w, h, frames=None):
    return tap_area(-w / 2, -h / 2, w, h, frames)


def text(x, y, w, h, s, size, ink, align="center", bold=True, frames=None):
    """The game's text art: only where the clue itself is writing."""
    a = {"type": "text", "x": r2(x), "y": r2(y), "w": w, "h": h, "text": s, "size": size,
         "fill": ink, "align": align, "bold": bold}
    if frames is not None:
        a["frames"] = [frames, frames] if isinstance(frames, int) else list(frames)
    return a
