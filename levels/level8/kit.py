"""Drawing helpers shared by the generators of levels 8 and 9.

A `Sheet` is one SVG file of parts; each part is drawn around its own origin and stands at its
own place in the sheet (inside the viewBox), so the game can draw it alone by id. `use()` gives
the art item that puts a part's origin at (x, y) of a symbol, scaled by s. `at()` moves and
scales a drawing inside another one, so the overview can show a prop drawn for its close-up.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from svgkit import Doc, Group, art, shade  # noqa: E402,F401


def n(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


def at(parts, x=0, y=0, s=1, rot=0):
    tf = f"translate({n(x)} {n(y)})"
    if rot:
        tf += f" rotate({n(rot)})"
    if s != 1:
        tf += f" scale({n(s)})"
    g = Group(None, transform=tf)
    g.add(parts)
    return g


def fade(parts, opacity):
    g = Group(None, opacity=opacity)
    g.add(parts)
    return g


class Sheet:
    """One SVG file; parts laid out on a grid of cells of the given size."""

    def __init__(self, rel, cell_w=1280, cell_h=800, cols=1):
        self.rel = rel
        self.cw, self.ch, self.cols = cell_w, cell_h, cols
        self.doc = Doc(cell_w, cell_h)
        self.places = {}
        self.count = 0

    def part(self, gid, parts, ox=None, oy=None):
        """Adds parts drawn around their origin; by default at the centre of the next cell."""
        if ox is None:
            c, r = self.count % self.cols, self.count // self.cols
            ox, oy = c * self.cw + self.cw / 2, r * self.ch + self.ch / 2
            self.count += 1
            self.doc.w = max(self.doc.w, (c + 1) * self.cw)
            self.doc.h = max(self.doc.h, (r + 1) * self.ch)
        tf = f"translate({n(ox)} {n(oy)})" if (ox or oy) else None
        self.doc.group(gid, transform=tf).add(parts)
        self.places[gid] = (ox, oy)
        return gid

    def use(self, gid, frames=None, s=1, x=0, y=0):
        ox, oy = self.places[gid]
        if isinstance(frames, int):
            frames = [frames, frames]
        return art(self.rel, gid, x - ox * s, y - oy * s, scale=s if s != 1 else None,
                   frames=frames)

    def write(self, art_dir):
        return self.doc.write(art_dir, self.rel)


def pad(x, y, w, h, frames=None):
    """An invisible area that takes taps (a finger needs at least 64 x 64)."""
    a = {"type": "rect", "x": x, "y": y, "w": w, "h": h, "fill": "#00000001"}
    if frames is not None:
        a["frames"] = [frames, frames] if isinstance(frames, int) else frames
    return a


def text(x, y, w, h, s, size, ink, frames=None, bold=True, align="center"):
    """The game's own text, for writing that is itself the clue (digits, letters, a word)."""
    a = {"type": "text", "x": x, "y": y, "w": w, "h": h, "text": s, "size": size, "fill": ink,
         "align": align, "bold": bold}
    if frames is not None:
        a["frames"] = [frames, frames] if isinstance(frames, int) else frames
    return a


# ---------------------------------------------------------------------------- small shapes

def ol(c):
    return shade(c, -0.45)


def rr(d, x, y, w, h, r, c, grad=True, line=2, opacity=None):
    """A rounded box in colour c, lit from above, with a thin darker outline."""
    fill = d.vgrad(shade(c, 0.14), shade(c, -0.14)) if grad else c
    return d.rrect(x, y, w, h, r, fill=fill, stroke=ol(c) if line else None, width=line or None,
                   opacity=opacity)


def disc(d, cx, cy, r, c, line=2):
    return d.circle(cx, cy, r, fill=d.rgrad(shade(c, 0.35), shade(c, -0.15), 0.38, 0.35, 0.7),
                    stroke=ol(c) if line else None, width=line or None)


def glow(d, cx, cy, r, colour, strength=0.5):
    return d.circle(cx, cy, r, fill=d.rgrad(colour, colour, 0.5, 0.5, 0.5, strength, 0))


def screw(d, x, y, r=8, c="#a9b0b8"):
    return [d.circle(x, y, r, fill=d.vgrad(shade(c, 0.35), shade(c, -0.2)), stroke=ol(c),
                     width=1.5),
            d.line(x - r * 0.6, y - r * 0.6, x + r * 0.6, y + r * 0.6, ol(c), 2)]


def keyhole(d, x, y, s=1, c="#d4a843"):
    return [d.ellipse(x, y, 12 * s, 15 * s, fill=d.vgrad(shade(c, 0.3), shade(c, -0.2)),
                      stroke=ol(c), width=1.5),
            d.circle(x, y - 3 * s, 4 * s, fill="#1e1a18"),
            d.polygon([x - 2.6 * s, y - 2 * s, x + 2.6 * s, y - 2 * s, x + 3.8 * s, y + 9 * s,
                       x - 3.8 * s, y + 9 * s], fill="#1e1a18")]


def star_pts(cx, cy, r, k=5, inner=0.45, rot=-90):
    pts = []
    for i in range(2 * k):
        rad = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / k)
        pts += [cx + rad * math.cos(a), cy + rad * math.sin(a)]
    return pts


def symbol_shape(d, kind, cx, cy, r, fill, line=None):
    """One of the four lock symbols: circle, square, triangle or star."""
    st = dict(fill=fill, stroke=line, width=3 if line else None)
    if kind == "circle":
        return d.circle(cx, cy, r * 0.85, **st)
    if kind == "square":
        return d.rrect(cx - r * 0.78, cy - r * 0.78, r * 1.56, r * 1.56, r * 0.1, **st)
    if kind == "triangle":
        return d.polygon([cx, cy - r, cx + r * 0.95, cy + r * 0.72, cx - r * 0.95, cy + r * 0.72],
                         **st)
    return d.polygon(star_pts(cx, cy, r * 1.05), **st)


def arrow_icon(d, cx, cy, s, c, left=True):
    k = -1 if left else 1
    return d.path(f"M{n(cx - k * s * 0.35)} {n(cy - s * 0.5)} L{n(cx + k * s * 0.35)} {n(cy)} "
                  f"L{n(cx - k * s * 0.35)} {n(cy + s * 0.5)}", stroke=c, width=s * 0.28)


def round_button(d, r, c, icon):
    """A round button with its icon: drop shadow, rim, face."""
    return [d.circle(0, 4, r, fill="#000000", opacity=0.25),
            d.circle(0, 0, r, fill=d.vgrad(shade(c, 0.25), shade(c, -0.25)), stroke=ol(c),
                     width=2.5),
            d.circle(0, 0, r - 6, fill="none", stroke=shade(c, 0.45), width=2, opacity=0.6),
            icon]


def cross_icon(d, s, c):
    return [d.line(-s, -s, s, s, c, s * 0.55), d.line(-s, s, s, -s, c, s * 0.55)]


def paper(d, x, y, w, h, c="#fbf6ea", fold=True):
    out = [d.rect(x + 5, y + 7, w, h, fill="#000000", opacity=0.18),
           d.rect(x, y, w, h, fill=d.vgrad(shade(c, 0.3), shade(c, -0.06)), stroke=ol(c),
                  width=1.5)]
    if fold:
        out.append(d.line(x + w / 2, y + 4, x + w / 2, y + h - 4, shade(c, -0.15), 2))
    return out


def lines(d, x, y, w, rows, gap, c, width=3, seed=0):
    """Scribbled hand-written lines (not readable words, just the look of writing)."""
    out = []
    for i in range(rows):
        ln = w * (0.62 + 0.35 * (((i + seed) * 37) % 10) / 10)
        out.append(d.line(x, y + i * gap, x + ln, y + i * gap, c, width, opacity=0.7))
    return out
