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
            f.write(straight_strokes(self.doc.svg()))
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
