"""Drawing helpers shared by the generators of levels 4 and 5 (levels/level4/make_drawing.py,
levels/level5/make_drawing.py): sheets of parts drawn around a centre, invisible tap areas,
the level controls (back, page arrows, close, strip) and a few shapes (stars, gears, keys).
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from svgkit import Doc, art, shade  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART_DIR = os.path.join(ROOT, "assets", "art")


def r2(v):
    return round(v, 2)


def pts(*xy):
    """Flattens (x, y) pairs into a point list for Doc.polygon."""
    out = []
    for p in xy:
        out += [r2(p[0]), r2(p[1])]
    return out


def _without_group_opacity(svg):
    """The sheet's text with each shape's opacity given as fill and stroke opacity. An element
    opacity makes the SVG renderer paint that shape through a group the size of the whole
    sheet, so the part would measure (and take taps) over the whole sheet."""
    return re.sub(r' opacity="([^"]+)"', r' fill-opacity="\1" stroke-opacity="\1"', svg)


def write_sheet(doc, rel):
    path = os.path.join(ART_DIR, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(_without_group_opacity(doc.svg()))


class Sheet:
    """An SVG sheet of parts, each drawn around its own registration point.

    Every part is a group with an id, moved to the sheet's centre (C, C), so a clip places it
    with x = y = -C and draws in its local coordinates around (0, 0)."""

    C = 400

    def __init__(self, rel, size=800):
        self.rel = rel
        self.doc = Doc(size, size)
        self.C = size / 2

    def part(self, gid, scale=None):
        t = f"translate({r2(self.C)},{r2(self.C)})"
        if scale:
            t += f" scale({r2(scale)})"
        return self.doc.group(gid, transform=t)

    def place(self, gid, frames=None, dx=0, dy=0, scale=None):
        """The art item of one part; (dx, dy) moves the part's centre in the clip, scale
        draws it smaller (a view copy of a prop drawn at close-up size)."""
        s = scale or 1
        return art(self.rel, gid, x=round(dx - self.C * s, 2), y=round(dy - self.C * s, 2),
                   scale=scale, frames=frames)

    def write(self):
        write_sheet(self.doc, self.rel)


class Scene:
    """A scene-size sheet (1280 x 800): one per scene of a level, drawn in screen coordinates."""

    def __init__(self, rel):
        self.rel = rel
        self.doc = Doc(1280, 800)
        self.g = self.doc.group("scene")

    def add(self, *parts):
        self.g.add(*parts)
        return self

    def group(self, transform=None):
        return self.doc.group(None, parent=self.g, transform=transform)

    def place(self, frames=None):
        return art(self.rel, frames=frames)

    def write(self):
        write_sheet(self.doc, self.rel)



def turned(parts, deg, cx=0, cy=0, s=1):
    """Parts turned by deg degrees about (cx, cy) (and scaled by s), as one group."""
    t = f"rotate({r2(deg)} {r2(cx)} {r2(cy)})"
    if s != 1:
        t = f"translate({r2(cx)},{r2(cy)}) scale({r2(s)}) translate({r2(-cx)},{r2(-cy)}) " + t
    flat = []

    def walk(p):
        for q in p:
            walk(q) if isinstance(q, (list, tuple)) else flat.append(q if isinstance(q, str) else q.svg())
    walk(parts)
    return f'<g transform="{t}">' + "\n".join(flat) + "</g>"


def tap_area(x, y, w, h, frames=None):
    """An invisible drawn rectangle that takes taps (hit testing is by shape, not by alpha)."""
    a = {"type": "rect", "x": x, "y": y, "w": w, "h": h, "fill": "#ffffff01"}
    if frames is not None:
        a["frames"] = frames
    return a


def text(x, y, w, h, s, size=18, fill="#ffffff", align="center", bold=True, frames=None):
    a = {"type": "text", "x": x, "y": y, "w": w, "h": h, "text": s, "size": size,
         "fill": fill, "align": align, "bold": bold}
    if frames is not None:
        a["frames"] = frames
    return a


# ---------------------------------------------------------------------------- shapes


def star_points(cx, cy, r1, r2_, n=5, turn=-90):
    out = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2_
        a = math.radians(turn + 180.0 * i / n)
        out += [r2(cx + r * math.cos(a)), r2(cy + r * math.sin(a))]
    return out


def gear_path(cx, cy, r_out, r_in, teeth, hole=0):
    """A cog outline (teeth as trapezoids), with a round hole when hole > 0 (even-odd)."""
    d = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a0 = i * step
        for da, r in ((0.0, r_in), (0.18, r_out), (0.5, r_out), (0.68, r_in)):
            a = a0 + da * step
            d.append(("M" if not d else "L") + f"{r2(cx + r * math.cos(a))},{r2(cy + r * math.sin(a))}")
    d.append("Z")
    if hole:
        d.append(f"M{r2(cx + hole)},{r2(cy)} A{r2(hole)},{r2(hole)} 0 1,0 {r2(cx - hole)},{r2(cy)} "
                 f"A{r2(hole)},{r2(hole)} 0 1,0 {r2(cx + hole)},{r2(cy)} Z")
    return " ".join(d)


def gear(doc, cx, cy, r, teeth, colour, hole_colour=None, spokes=True):
    """A metal cog with its hub."""
    out = [doc.path(gear_path(cx, cy, r, r * 0.8, teeth), fill=doc.vgrad(shade(colour, 0.25), shade(colour, -0.2)),
                    stroke=shade(colour, -0.5), width=max(1, r / 22)),
           doc.circle(cx, cy, r * 0.62, fill=shade(colour, -0.1))]
    if spokes:
        for k in range(4):
            a = math.radians(45 + 90 * k)
            out.append(doc.circle(cx + r * 0.4 * math.cos(a), cy + r * 0.4 * math.sin(a), r * 0.13,
                                  fill=hole_colour or shade(colour, -0.55)))
    out += [doc.circle(cx, cy, r * 0.2, fill=shade(colour, 0.3), stroke=shade(colour, -0.5), width=1.5),
            doc.circle(cx, cy, r * 0.08, fill=shade(colour, -0.6))]
    return out


def key(doc, cx, cy, length, colour, bow="ring"):
    """A key lying to the right: its bow at the left, the bit at the right end; centred."""
    L = length
    bx = cx - L * 0.32
    rb = L * 0.18
    dark = shade(colour, -0.5)
    fill = doc.vgrad(shade(colour, 0.35), shade(colour, -0.15))
    shaft_y = cy - L * 0.035
    out = []
    if bow == "ring":
        out.append(doc.path(f"M{r2(bx + rb)},{r2(cy)} A{r2(rb)},{r2(rb)} 0 1,0 {r2(bx - rb)},{r2(cy)} "
                            f"A{r2(rb)},{r2(rb)} 0 1,0 {r2(bx + rb)},{r2(cy)} Z "
                            f"M{r2(bx + rb * 0.5)},{r2(cy)} A{r2(rb * 0.5)},{r2(rb * 0.5)} 0 1,1 {r2(bx - rb * 0.5)},{r2(cy)} "
                            f"A{r2(rb * 0.5)},{r2(rb * 0.5)} 0 1,1 {r2(bx + rb * 0.5)},{r2(cy)} Z",
                            fill=fill, stroke=dark, width=max(1.2, L / 60)))
    else:  # a trefoil bow, for an old door key
        for a in (90, 210, 330):
            ax = bx + rb * 0.55 * math.cos(math.radians(a))
            ay = cy + rb * 0.55 * math.sin(math.radians(a))
            out.append(doc.circle(ax, ay, rb * 0.55, fill=fill, stroke=dark, width=max(1.2, L / 60)))
        out.append(doc.circle(bx, cy, rb * 0.28, fill=shade(colour, -0.35)))
    x0 = bx + rb * 0.9
    x1 = cx + L * 0.5
    out.append(doc.rrect(x0, shaft_y, x1 - x0, L * 0.07, L * 0.02, fill=fill, stroke=dark, width=max(1.2, L / 60)))
    out.append(doc.path(f"M{r2(x1 - L * 0.2)},{r2(shaft_y + L * 0.07)} h{r2(L * 0.2)} v{r2(L * 0.16)} "
                        f"h{r2(-L * 0.07)} v{r2(-L * 0.06)} h{r2(-L * 0.05)} v{r2(L * 0.05)} h{r2(-L * 0.08)} Z",
                        fill=fill, stroke=dark, width=max(1.2, L / 60)))
    return out


def spring(doc, cx, cy, w, h, turns, colour):
    """A coiled spring standing upright."""
    d = [f"M{r2(cx)},{r2(cy - h / 2)}"]
    step = h / (turns * 2)
    y = cy - h / 2
    for i in range(turns * 2):
        x = cx + (w / 2 if i % 2 == 0 else -w / 2)
        d.append(f"Q{r2(x)},{r2(y + step / 2)} {r2(cx)},{r2(y + step)}")
        y += step
    path = " ".join(d)
    return [doc.path(path, stroke=shade(colour, -0.45), width=w * 0.16),
            doc.path(path, stroke=colour, width=w * 0.1),
            doc.path(path, stroke=shade(colour, 0.5), width=w * 0.03, opacity=0.8)]


def book(doc, cx, cy, w, h, colour, band="#e8c55a"):
    """A closed hardback book seen from the front: cover, spine, pages' edge, bands."""
    g = [doc.rrect(cx - w / 2 + w * 0.04, cy - h / 2 + h * 0.05, w, h, w * 0.05, fill="#000000", opacity=0.2),
         doc.rrect(cx - w / 2, cy - h / 2, w, h, w * 0.06, fill=doc.vgrad(shade(colour, 0.12), shade(colour, -0.18)),
                   stroke=shade(colour, -0.5), width=max(1.5, w / 50)),
         doc.rect(cx + w / 2 - w * 0.1, cy - h / 2 + h * 0.04, w * 0.06, h * 0.92, fill="#f4ecd8"),
         doc.rect(cx - w / 2, cy - h / 2, w * 0.16, h, fill=shade(colour, -0.25), rx=w * 0.04),
         doc.rect(cx - w / 2 + w * 0.3, cy - h * 0.22, w * 0.48, h * 0.2, fill="none", stroke=band, width=max(1.5, w / 45)),
         doc.line(cx - w / 2, cy - h * 0.38, cx - w / 2 + w * 0.16, cy - h * 0.38, band, max(1.5, w / 40)),
         doc.line(cx - w / 2, cy + h * 0.38, cx - w / 2 + w * 0.16, cy + h * 0.38, band, max(1.5, w / 40))]
    return g


def open_book(doc, cx, cy, w, h, cover):
    """An open book lying flat: cover edges, two cream pages and the fold."""
    paper = "#fbf5e6"
    return [doc.rrect(cx - w / 2 + 6, cy - h / 2 + 10, w, h, 14, fill="#000000", opacity=0.22),
            doc.rrect(cx - w / 2, cy - h / 2, w, h, 14, fill=shade(cover, -0.1), stroke=shade(cover, -0.5), width=3),
            doc.path(f"M{r2(cx - w / 2 + 14)},{r2(cy - h / 2 + 16)} Q{r2(cx - w / 4)},{r2(cy - h / 2 + 4)} {r2(cx)},{r2(cy - h / 2 + 20)} "
                     f"L{r2(cx)},{r2(cy + h / 2 - 10)} Q{r2(cx - w / 4)},{r2(cy + h / 2 - 24)} {r2(cx - w / 2 + 14)},{r2(cy + h / 2 - 14)} Z",
                     fill=doc.hgrad(paper, "#e9dfc6"), stroke="#c9b994", width=1.5),
            doc.path(f"M{r2(cx + w / 2 - 14)},{r2(cy - h / 2 + 16)} Q{r2(cx + w / 4)},{r2(cy - h / 2 + 4)} {r2(cx)},{r2(cy - h / 2 + 20)} "
                     f"L{r2(cx)},{r2(cy + h / 2 - 10)} Q{r2(cx + w / 4)},{r2(cy + h / 2 - 24)} {r2(cx + w / 2 - 14)},{r2(cy + h / 2 - 14)} Z",
                     fill=doc.hgrad("#e9dfc6", paper), stroke="#c9b994", width=1.5),
            doc.line(cx, cy - h / 2 + 20, cx, cy + h / 2 - 10, "#b8a57c", 2)]


def screwhead(doc, cx, cy, r, turn=30, colour="#b0b4b8"):
    a = math.radians(turn)
    dx, dy = r * 0.7 * math.cos(a), r * 0.7 * math.sin(a)
    return [doc.circle(cx, cy, r, fill=doc.rgrad(shade(colour, 0.4), shade(colour, -0.2), 0.35, 0.35, 0.7),
                       stroke=shade(colour, -0.5), width=1.2),
            doc.line(cx - dx, cy - dy, cx + dx, cy + dy, shade(colour, -0.6), max(1.2, r / 3))]


def heart(d, cx, cy, r, fill, opacity=None):
    return d.path(f"M{r2(cx)},{r2(cy + r)} C{r2(cx - r * 1.6)},{r2(cy - r * 0.2)} {r2(cx - r * 0.8)},{r2(cy - r * 1.3)} {r2(cx)},{r2(cy - r * 0.45)} "
                  f"C{r2(cx + r * 0.8)},{r2(cy - r * 1.3)} {r2(cx + r * 1.6)},{r2(cy - r * 0.2)} {r2(cx)},{r2(cy + r)} Z", fill=fill, opacity=opacity)

def clock_hands(d, cx, cy, r, hour, minute, ink="#2b1a0e"):
    out = []
    for length, width, ang in ((r * 0.55, r * 0.1, (hour % 12 + minute / 60) * 30), (r * 0.82, r * 0.07, minute * 6)):
        a = math.radians(ang - 90)
        ex, ey = cx + length * math.cos(a), cy + length * math.sin(a)
        out.append(d.line(cx, cy, ex, ey, ink, width))
    out.append(d.circle(cx, cy, r * 0.08, fill="#d4a640", stroke=ink, width=1))
    return out

def clock_dial(d, cx, cy, r, inner=0.72):
    """A cream clock dial with twelve hour marks (longer at 12, 3, 6 and 9); inner is where
    the long marks start, as a part of the radius."""
    out = [d.circle(cx, cy, r + r * 0.12, fill=d.vgrad("#d4a640", "#8a6a1c"), stroke="#5a4410", width=2),
           d.circle(cx, cy, r, fill=d.rgrad("#fffaf0", "#efe2c2", 0.45, 0.4, 0.7), stroke="#8a6a1c", width=1.5)]
    marks = []
    for h in range(12):
        a = math.radians(h * 30 - 90)
        r0 = r * (inner if h % 3 == 0 else inner + 0.08)
        marks.append(f"M{r2(cx + r0 * math.cos(a))},{r2(cy + r0 * math.sin(a))} L{r2(cx + r * 0.92 * math.cos(a))},{r2(cy + r * 0.92 * math.sin(a))}")
    out.append(d.path(" ".join(marks), stroke="#2b1a0e", width=max(1.5, r * 0.05)))
    return out

def hand_shape(d, length, deg, half, fill):
    a = math.radians(deg)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    p = lambda t, n: (ux * t + px * n, uy * t + py * n)  # noqa: E731
    shape = pts(p(-length * 0.18, -half * 0.6), p(length * 0.55, -half), p(length, 0), p(length * 0.55, half), p(-length * 0.18, half * 0.6))
    return [d.polygon(shape, fill=fill, stroke=shade(fill, -0.5) if fill != "#1c1c1c" else "#000000", width=2),
            d.circle(0, 0, half * 0.9, fill=fill)]

def pendulum(d, cx, cy, L):
    """A clock pendulum: rod and a carved leaf-shaped bob."""
    top = cy - L / 2
    return [d.rect(cx - L * 0.03, top, L * 0.06, L * 0.62, fill=d.hgrad("#e8c55a", "#9c7a22"), stroke="#6e5514", width=1),
            d.circle(cx, top + L * 0.03, L * 0.05, fill="#d4a640", stroke="#6e5514", width=1.2),
            d.path(f"M{r2(cx)},{r2(top + L * 0.5)} C{r2(cx + L * 0.3)},{r2(top + L * 0.6)} {r2(cx + L * 0.3)},{r2(top + L * 0.9)} {r2(cx)},{r2(top + L)} "
                   f"C{r2(cx - L * 0.3)},{r2(top + L * 0.9)} {r2(cx - L * 0.3)},{r2(top + L * 0.6)} {r2(cx)},{r2(top + L * 0.5)} Z",
                   fill=d.vgrad("#7a4a26", "#4a2a12"), stroke="#2e1a0b", width=1.5),
            d.path(f"M{r2(cx)},{r2(top + L * 0.56)} V{r2(top + L * 0.95)}", stroke="#c9a24e", width=max(1, L / 60)),
            d.circle(cx, top + L * 0.76, L * 0.06, fill="#d4a640")]


# ---------------------------------------------------------------------------- controls


def round_button(doc, cx, cy, r, colour, icon):
    """A round button with an icon: "left", "right", "back", "close", "round", "down", "zoom"."""
    ink = "#ffffff"
    out = [doc.circle(cx + 2, cy + 4, r, fill="#000000", opacity=0.25),
           doc.circle(cx, cy, r, fill=doc.vgrad(shade(colour, 0.2), shade(colour, -0.2)),
                      stroke=shade(colour, -0.5), width=3),
           doc.circle(cx, cy, r * 0.86, fill="none", stroke=shade(colour, 0.4), width=2, opacity=0.7)]
    s = r * 0.45
    if icon in ("left", "back"):
        out.append(doc.path(f"M{r2(cx + s * 0.9)},{r2(cy)} H{r2(cx - s * 0.8)} M{r2(cx - s * 0.1)},{r2(cy - s * 0.7)} "
                            f"L{r2(cx - s * 0.85)},{r2(cy)} L{r2(cx - s * 0.1)},{r2(cy + s * 0.7)}", stroke=ink, width=r * 0.17))
    elif icon == "right":
        out.append(doc.path(f"M{r2(cx - s * 0.9)},{r2(cy)} H{r2(cx + s * 0.8)} M{r2(cx + s * 0.1)},{r2(cy - s * 0.7)} "
                            f"L{r2(cx + s * 0.85)},{r2(cy)} L{r2(cx + s * 0.1)},{r2(cy + s * 0.7)}", stroke=ink, width=r * 0.17))
    elif icon == "down":
        out.append(doc.path(f"M{r2(cx)},{r2(cy - s * 0.9)} V{r2(cy + s * 0.8)} M{r2(cx - s * 0.7)},{r2(cy + s * 0.1)} "
                            f"L{r2(cx)},{r2(cy + s * 0.85)} L{r2(cx + s * 0.7)},{r2(cy + s * 0.1)}", stroke=ink, width=r * 0.17))
    elif icon == "zoom":  # a magnifying glass: look closer
        out.append(doc.circle(cx - s * 0.2, cy - s * 0.2, s * 0.62, fill="none", stroke=ink, width=r * 0.13))
        out.append(doc.line(cx + s * 0.25, cy + s * 0.25, cx + s * 0.85, cy + s * 0.85, ink, r * 0.18))
    elif icon == "close":
        out.append(doc.path(f"M{r2(cx - s * 0.7)},{r2(cy - s * 0.7)} L{r2(cx + s * 0.7)},{r2(cy + s * 0.7)} "
                            f"M{r2(cx + s * 0.7)},{r2(cy - s * 0.7)} L{r2(cx - s * 0.7)},{r2(cy + s * 0.7)}", stroke=ink, width=r * 0.18))
    elif icon == "round":  # a curved arrow: go round behind it
        out.append(doc.path(f"M{r2(cx - s * 0.9)},{r2(cy + s * 0.3)} A{r2(s * 0.9)},{r2(s * 0.75)} 0 1,1 {r2(cx + s * 0.75)},{r2(cy + s * 0.45)}",
                            stroke=ink, width=r * 0.15))
        out.append(doc.polygon(pts((cx + s * 0.35, cy + s * 0.2), (cx + s * 1.1, cy + s * 0.1), (cx + s * 0.8, cy + s * 0.95)), fill=ink))
    return out


def controls(sheet, colour):
    """Draws the level's back button, page arrows, close cross and the strip bar in a sheet."""
    d = sheet.doc
    # The back button's clip stands at its top-left corner: draw it in 0..84.
    sheet.part("back").add(round_button(d, 42, 42, 40, colour, "back"))
    sheet.part("prev").add(round_button(d, 0, 0, 42, colour, "left"))
    sheet.part("next").add(round_button(d, 0, 0, 42, colour, "right"))
    sheet.part("close").add(round_button(d, 0, 0, 38, "#9b3b2e", "close"))
    bar = sheet.part("strip")
    # drawn around the bar's centre (640, 645): place it with dx=640, dy=645
    bar.add(d.rrect(-400, -63, 800, 126, 18, fill=d.vgrad("#2b211b", "#15100c"), stroke="#6b5643", width=3, opacity=0.93),
            d.rrect(-394, -57, 788, 10, 5, fill="#ffffff", opacity=0.06))
    slot = sheet.part("slot")
    slot.add(d.rrect(-55, -55, 110, 110, 14, fill=d.vgrad("#3a302a", "#2a221d"), stroke="#8c7660", width=2),
             d.rrect(-49, -49, 98, 98, 10, fill="none", stroke="#000000", width=2, opacity=0.3))
