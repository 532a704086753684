"""A small painter over tools/svgkit.py for the drawing generators of levels 6 and 7.

`Sheets` writes one SVG sheet per drawn thing under assets/art/<folder>/ and returns the art
items that place it: a sheet is drawn around its registration point (0, 0), so the art item
moves the sheet's corner to (-cx, -cy). A multi-frame thing is one sheet with a group per frame
(id "f<N>"), each placed on its own frame.

`P` draws into one group: rectangles, ellipses, polygons, paths and lines, each with a fill
given as a colour, ("v", top, bottom) / ("h", left, right) for a linear gradient, or
("r", inner, outer) for a radial one; `ol=True` adds the thin outline darker than the fill.
`clip_poly` cuts a polygon to a rectangle, which the tile boards use to cut one picture into
pieces without SVG clipping.
"""
import math
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from svgkit import Doc, art, shade  # noqa: E402

ART_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                         "assets", "art"))


def _n(v):
    s = f"{v:.1f}".rstrip("0").rstrip(".")
    return "0" if s in ("", "-0") else s


def base_of(fill):
    if isinstance(fill, tuple):
        return fill[1]
    return fill


class P:
    """Draws into one group of a sheet."""

    def __init__(self, doc, group):
        self.d, self.g = doc, group

    def paint(self, fill):
        if fill is None:
            return None
        if isinstance(fill, tuple):
            kind = fill[0]
            if kind == "v":
                return self.d.vgrad(fill[1], fill[2])
            if kind == "h":
                return self.d.hgrad(fill[1], fill[2])
            if kind == "r":
                op = fill[3] if len(fill) > 3 else 1
                op2 = fill[4] if len(fill) > 4 else 1
                return self.d.rgrad(fill[1], fill[2], inner_opacity=op, outer_opacity=op2)
        return fill

    def _line(self, fill, ol, lw):
        if ol is True:
            return shade(base_of(fill), -0.45), lw
        if ol:
            return ol, lw
        return None, None

    def sub(self, tx=0, ty=0, s=1, rot=0, op=None):
        t = []
        if tx or ty:
            t.append(f"translate({_n(tx)},{_n(ty)})")
        if rot:
            t.append(f"rotate({_n(rot)})")
        if s != 1:
            t.append(f"scale({_n(s)})")
        kw = {}
        if t:
            kw["transform"] = " ".join(t)
        if op is not None:
            kw["opacity"] = op
        return P(self.d, self.d.group(None, self.g, **kw))

    # ------------------------------------------------------------------ shapes
    def rect(self, x, y, w, h, fill, r=0, ol=False, lw=2, op=None):
        st, sw = self._line(fill, ol, lw)
        self.g.add(self.d.rect(x, y, w, h, self.paint(fill), st, sw, op, rx=r or None))
        return self

    def ellipse(self, cx, cy, rx, ry, fill, ol=False, lw=2, op=None):
        st, sw = self._line(fill, ol, lw)
        self.g.add(self.d.ellipse(cx, cy, rx, ry, self.paint(fill), st, sw, op))
        return self

    def circle(self, cx, cy, r, fill, ol=False, lw=2, op=None):
        return self.ellipse(cx, cy, r, r, fill, ol, lw, op)

    def poly(self, pts, fill, ol=False, lw=2, op=None):
        flat = []
        for p in pts:
            flat += [round(p[0], 1), round(p[1], 1)]
        st, sw = self._line(fill, ol, lw)
        self.g.add(self.d.polygon(flat, self.paint(fill), st, sw, op))
        return self

    def path(self, d, fill=None, stroke=None, lw=2, op=None):
        self.g.add(self.d.path(d, self.paint(fill), stroke, lw if stroke else None, op))
        return self

    def line(self, x1, y1, x2, y2, colour, lw=2, op=None):
        self.g.add(self.d.line(x1, y1, x2, y2, colour, lw, op))
        return self

    def shadow(self, cx, cy, rx, ry, op=0.25):
        self.g.add(self.d.shadow(cx, cy, rx, ry, op))
        return self

    def glow(self, cx, cy, r, colour="#fff3c4", op=0.6):
        self.g.add(self.d.ellipse(cx, cy, r, r, self.d.rgrad(colour, colour, inner_opacity=op,
                                                               outer_opacity=0), None, None, None))
        return self

    def star(self, cx, cy, r, fill, points=5, inner=0.45, ol=False, rot=-90, op=None):
        pts = []
        for i in range(points * 2):
            rr = r if i % 2 == 0 else r * inner
            a = math.radians(rot + 180 * i / points)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        return self.poly(pts, fill, ol, op=op)

    def ngon(self, cx, cy, r, n, fill, rot=-90, ol=False):
        pts = [(cx + r * math.cos(math.radians(rot + 360 * i / n)),
                cy + r * math.sin(math.radians(rot + 360 * i / n))) for i in range(n)]
        return self.poly(pts, fill, ol)


def circle_pts(cx, cy, r, n=40, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n))
            for i in range(n)]


def clip_poly(pts, x0, y0, x1, y1):
    """The part of a polygon inside the rectangle (Sutherland-Hodgman)."""
    def cut(poly, inside, meet):
        out = []
        for i in range(len(poly)):
            a, b = poly[i - 1], poly[i]
            if inside(b):
                if not inside(a):
                    out.append(meet(a, b))
                out.append(b)
            elif inside(a):
                out.append(meet(a, b))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    poly = list(pts)
    for inside, meet in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                         (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        if not poly:
            break
        poly = cut(poly, inside, meet)
    return poly


def draw_piece(p, picture, col, row, n, size, gap=0):
    """Piece (col, row) of an n x n cut of `picture` (a list of (points, fill) in a 0..1
    square), drawn as a size x size tile centred on (0, 0)."""
    x0, y0, x1, y1 = col / n, row / n, (col + 1) / n, (row + 1) / n
    k = size * n
    for pts, fill in picture:
        part = clip_poly(pts, x0, y0, x1, y1)
        if len(part) >= 3:
            p.poly([((x - x0) * k - size / 2, (y - y0) * k - size / 2) for x, y in part], fill)


class Sheets:
    """Writes the SVG sheets of one folder under assets/art/ (cleared on the first write)."""

    def __init__(self, folder):
        self.folder = folder
        path = os.path.join(ART_ROOT, folder)
        if os.path.isdir(path):
            shutil.rmtree(path)
        self.names = set()

    def _doc(self, name, w, h):
        assert name not in self.names, name
        self.names.add(name)
        return Doc(int(math.ceil(w)), int(math.ceil(h)))

    def one(self, name, w, h, draw, cx=None, cy=None, frames=None):
        """A sheet w x h drawn by draw(P) around (cx, cy) (default: its centre)."""
        cx = w / 2 if cx is None else cx
        cy = h / 2 if cy is None else cy
        doc = self._doc(name, w, h)
        draw(P(doc, doc.group("art", transform=f"translate({_n(cx)},{_n(cy)})")))
        rel = doc.write(ART_ROOT, f"{self.folder}/{name}.svg")
        return [art(rel, None, -cx, -cy, frames=frames)]

    def frames(self, name, w, h, draws, cx=None, cy=None):
        """One sheet with a group per frame; draws maps frame -> draw(P)."""
        cx = w / 2 if cx is None else cx
        cy = h / 2 if cy is None else cy
        doc = self._doc(name, w, h)
        out = []
        rel = f"{self.folder}/{name}.svg"
        for f in sorted(draws):
            gid = f"f{f}"
            draws[f](P(doc, doc.group(gid, transform=f"translate({_n(cx)},{_n(cy)})")))
            out.append(art(rel, gid, -cx, -cy, frames=[f, f]))
        doc.write(ART_ROOT, rel)
        return out


def hitbox(w, h, x=None, y=None, frames=None):
    """The invisible area a finger hits: an almost clear rectangle art item."""
    a = {"type": "rect", "x": -w / 2 if x is None else x, "y": -h / 2 if y is None else y,
         "w": w, "h": h, "fill": "#ffffff01"}
    if frames is not None:
        a["frames"] = frames
    return a


def text(x, y, w, h, s, size=18, fill="#ffffff", align="center", bold=False, frames=None):
    """The game's own text art (digits and letters that are the clue or the dial face)."""
    a = {"type": "text", "x": x, "y": y, "w": w, "h": h, "text": s, "size": size, "fill": fill,
         "align": align, "bold": bold}
    if frames is not None:
        a["frames"] = frames
    return a


# ---------------------------------------------------------------------------- shared pieces

def arrow_icon(p, direction, size=22, colour="#ffffff"):
    """A fat arrow pointing left/right/up/down around (0, 0)."""
    s = size
    pts = [(-s, 0), (-s * 0.1, -s * 0.8), (-s * 0.1, -s * 0.35), (s, -s * 0.35), (s, s * 0.35),
           (-s * 0.1, s * 0.35), (-s * 0.1, s * 0.8)]
    rot = {"left": 0, "right": 180, "up": 90, "down": 270}[direction]
    a = math.radians(rot)
    pts = [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)) for x, y in pts]
    p.poly(pts, colour)


def round_button(p, r, base, icon=None):
    p.circle(0, 3, r, "#000000", op=0.25)
    p.circle(0, 0, r, ("v", shade(base, 0.25), shade(base, -0.2)), ol=True, lw=3)
    p.circle(0, -r * 0.1, r * 0.8, shade(base, 0.1), op=0.5)
    if icon:
        icon(p)


def key_shape(p, colour, bow="ring", length=70, teeth=(1, 0, 1, 1)):
    """A key lying left to right, its bow on the left, centred on (0, 0)."""
    dark = shade(colour, -0.45)
    x0 = -length / 2
    if bow == "ring":
        p.circle(x0 + 12, 0, 15, ("v", shade(colour, 0.25), shade(colour, -0.15)), ol=dark)
        p.circle(x0 + 12, 0, 6, "#00000000", ol=dark)
        p.circle(x0 + 12, 0, 6, shade(colour, -0.5), op=0.7)
    elif bow == "square":
        p.rect(x0, -14, 26, 28, ("v", shade(colour, 0.25), shade(colour, -0.15)), 5, ol=dark)
        p.rect(x0 + 8, -5, 10, 10, shade(colour, -0.5), 2, op=0.7)
    else:  # trefoil
        for dy in (-9, 9):
            p.circle(x0 + 12, dy, 9, shade(colour, 0.1), ol=dark)
        p.circle(x0 + 4, 0, 9, shade(colour, 0.1), ol=dark)
        p.circle(x0 + 10, 0, 4, shade(colour, -0.5))
    p.rect(x0 + 24, -4, length - 24, 8, ("v", shade(colour, 0.3), shade(colour, -0.2)), 2,
           ol=dark, lw=1.5)
    tx = length / 2 - 6
    for i, t in enumerate(teeth):
        h = 7 + 5 * t
        p.rect(tx - i * 8 - 6, 3, 6, h, shade(colour, -0.1), 1, ol=dark, lw=1.2)


def page_button_art(direction, radius, colour, icon):
    """A round strip page button with an arrow (levels 6 and 7, each in its own colour)."""
    def draw(p):
        round_button(p, radius, colour, lambda q: arrow_icon(q, direction, icon))
    return draw


def back_button_art(top, bottom, outline, shine):
    """The back button: a rounded red-orange key with a left arrow (levels 6 and 7)."""
    def draw(p):
        p.rect(3, 5, 96, 80, "#000000", 18, op=0.25)
        p.rect(0, 0, 96, 80, ("v", top, bottom), 18, ol=outline, lw=3)
        p.rect(8, 6, 80, 14, "#ffffff", 7, op=shine)
        arrow_icon(p.sub(48, 40), "left", 24)
    return draw
