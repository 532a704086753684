"""Level 10's palette and drawing helpers: a terracotta lounge with cream wainscot, a walnut
herringbone floor and brass fittings.

Sheets are drawn in design pixels. A prop's frames are drawn around a local origin (a group
translated to the sheet's middle), so the drawing document places a part with the sheet point
of that origin at the prop's registration point (see `Sheet.at`).
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import svgkit as kit  # noqa: E402
from svgkit import Doc, dark, light, line_col, placed, poly_d, r2, seg, shade, span  # noqa: E402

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


def box3d(doc, x, y, w, h, colour, r=4, top=0, outline=True, grad=True):
    """A front-facing block with a lighter top face of height `top` and soft shading."""
    out = []
    if top:
        out.append(doc.path(poly_d([(x, y), (x + w, y), (x + w - top * 0.6, y - top), (x + top * 0.6, y - top)]),
                            fill=light(colour, 0.2), stroke=line_col(colour) if outline else None, width=1.2))
    out.append(doc.rrect(x, y, w, h, r, fill=doc.vgrad(light(colour, 0.08), dark(colour, -0.12)) if grad else colour,
                         stroke=line_col(colour) if outline else None, width=1.5))
    return out


class Sheet(kit.Sheet):
    """A sheet whose parts are drawn around one local origin (ox, oy) of the sheet (its middle
    unless given), each in an inner group moved there; straight strokes are written as filled
    outlines."""

    def __init__(self, name, w, h, ox=None, oy=None):
        super().__init__(f"{FOLDER}/{name}.svg", w, h)
        self.ox = w / 2 if ox is None else ox
        self.oy = h / 2 if oy is None else oy

    def part(self, gid):
        """A group with id `gid`; its returned inner group draws in local coordinates."""
        g = self.stand(gid, self.ox, self.oy)
        return self.doc.group(None, parent=g, transform=f"translate({r2(self.ox)},{r2(self.oy)})")

    def at(self, gid, x=0, y=0, scale=1, frames=None):
        """The art item that draws part `gid` with its local origin at (x, y) of the symbol."""
        return placed(self.rel, gid, self.spots.get(gid, (self.ox, self.oy)), x, y, scale, frames,
                      digits=2)

    def write(self, art_dir):
        self.doc.write(art_dir, self.rel, straight_strokes)
        return self


_PATH = re.compile(r'<path d="([^"]*)"([^>]*)/>')
_NUM = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?")


def _subpaths(d):
    """The subpaths of an absolute M/L/Z path as point lists, or None for any other path."""
    if re.search(r"[^MLZ0-9eE.,+\- ]", d):
        return None
    out = []
    for part in re.findall(r"M[^M]*", d):
        nums = [float(v) for v in _NUM.findall(part)]
        out.append((part.strip(), list(zip(nums[0::2], nums[1::2]))))
    return out


def _flat(points):
    (x0, y0), (x1, y1) = points[0], points[-1]
    return all(abs((x1 - x0) * (y - y0) - (y1 - y0) * (x - x0)) < 1e-6 for x, y in points)


def straight_strokes(svg):
    """A stroke along one straight run as a filled outline: the renderer measures such a stroke
    as reaching the sheet's origin, which would misplace taps and inflate rasters."""
    def fix(m):
        d, rest = m.group(1), m.group(2)
        stroke = re.search(r' stroke="([^"]+)"', rest)
        width = re.search(r' stroke-width="([^"]+)"', rest)
        subs = _subpaths(d)
        if not stroke or not subs or 'fill="none"' not in rest:
            return m.group(0)
        flat = [p for _, p in subs if len(p) >= 2 and _flat(p)]
        if not flat:
            return m.group(0)
        keep = [text for text, p in subs if not (len(p) >= 2 and _flat(p))]
        opacity = re.search(r' stroke-opacity="([^"]+)"', rest)
        w = float(width.group(1)) if width else 1.0
        pieces = [seg(Doc, a[0], a[1], b[0], b[1], stroke.group(1), w,
                      float(opacity.group(1)) if opacity else None)
                  for p in flat for a, b in zip(p, p[1:])]
        if keep:
            kept = " ".join(keep)
            pieces.insert(0, f'<path d="{kept}"{rest}/>')
        return "\n".join(pieces)
    return _PATH.sub(fix, svg)



def tap_area(x, y, w, h, frames=None):
    """An invisible rectangle that takes taps (and keeps the thing's bounds)."""
    return kit.tap_area(r2(x), r2(y), r2(w), r2(h), frames=frames)


def centred_tap(w, h, frames=None):
    return tap_area(-w / 2, -h / 2, w, h, frames)


def text(x, y, w, h, s, size, ink, align="center", bold=True, frames=None):
    """The game's text art: only where the clue itself is writing."""
    return kit.text_art(r2(x), r2(y), w, h, s, size, ink, align, bold,
                        None if frames is None else span(frames))
