"""The drawing kit of the generators (shell/make_drawings.py, levels/levelN/make_drawing.py):
SVG sheets, drawing documents, the output folder and the shapes several rooms draw alike.
docs/art.md says how a generator is written with it.

A generator builds one `Doc` per drawn sheet (a scene, a prop's states, the items), adds parts
to it as groups with ids, writes it under <out>/art/<folder>/ and places the parts in its
drawing document with `art()`.

    doc = Doc(1280, 800)
    g = doc.group("drawer2-open")
    g.add(doc.rrect(100, 200, 300, 120, 12, fill=doc.vgrad("#a0703c", "#7a5028")))
    doc.write(out_dir, "level1/drawers.svg")
    art("level1/drawers.svg", "drawer2-open", frames=[2])

The game parses every file whole: when the drawing document is written (`Drawing.write`), each
part drawn by id gets a file of its own (`split_sheets`) and the art items name that file.

Coordinates are design pixels (the screen is 1280 x 800). A part is drawn where it stands in
its sheet; `art(..., x, y)` moves the sheet's origin in the symbol's space, so a prop whose
registration point sits at (px, py) in the scene places its scene-drawn parts with x=-px, y=-py.
Plain SVG 1.1 only: shapes, paths, gradients, opacity. No filters, no fonts, no external
references.

The drawing document side: `Drawing` collects a level's symbols, `child()` places one symbol in
another, `tap_area()` is an invisible rectangle that takes taps, and `Sheet` keeps the spot
where each part stands so `Sheet.place()` gives the art item that draws it moved and scaled.
A generator takes its output folder from `out_folder()` (`--out DIR`, the repo's assets/ by
default) and writes DIR/drawings/<name>.json and DIR/art/<name>/*.svg.
"""
import argparse
import json
import math
import os
import re
import shutil


def _num(v, digits=2):
    if isinstance(v, float):
        s = f"{v:.{digits}f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


def _attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{_num(v)}"')
    return " ".join(out)


def _opacity(opacity, fill, stroke):
    """Opacity of one shape as fill and stroke opacity: `opacity` itself makes the renderer paint
    the shape through an offscreen layer the size of the sheet, which is slow."""
    if opacity is None:
        return {}
    return {"fill_opacity": opacity if fill else None, "stroke_opacity": opacity if stroke else None}


def shade(colour, amount):
    """A colour made lighter (amount > 0, towards white) or darker (amount < 0, towards black)."""
    c = colour.lstrip("#")
    r, g, b = int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)
    if amount >= 0:
        r, g, b = (round(v + (255 - v) * amount) for v in (r, g, b))
    else:
        r, g, b = (round(v * (1 + amount)) for v in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def dark(c, a=-0.2):
    """The darker tone of a surface."""
    return shade(c, a)


def light(c, a=0.15):
    """The lighter tone of a surface."""
    return shade(c, a)


def line_col(c):
    """The outline colour of a fill: thin and darker than it."""
    return shade(c, -0.45)


class Group:
    def __init__(self, gid=None, **attrs):
        self.gid = gid
        self.attrs = attrs
        self.parts = []

    def add(self, *parts):
        for p in parts:
            if isinstance(p, (list, tuple)):
                self.add(*p)
            else:
                self.parts.append(p)
        return self

    def svg(self):
        head = _attrs(id=self.gid, **self.attrs)
        inner = "\n".join(p.svg() if isinstance(p, Group) else p for p in self.parts)
        return f"<g {head}>\n{inner}\n</g>" if head else f"<g>\n{inner}\n</g>"


class Doc:
    """One SVG sheet with a viewBox in design pixels."""

    def __init__(self, w=1280, h=800):
        self.w, self.h = w, h
        self.defs = {}
        self.root = Group()
        self._ids = set()

    # ------------------------------------------------------------------ structure
    def group(self, gid=None, parent=None, **attrs):
        if gid is not None:
            if gid in self._ids:
                raise ValueError(f"duplicate id {gid}")
            self._ids.add(gid)
        g = Group(gid, **attrs)
        (parent or self.root).add(g)
        return g

    def add(self, *parts):
        self.root.add(*parts)
        return self

    # ------------------------------------------------------------------ paints
    def _def(self, key, body):
        if key not in self.defs:
            self.defs[key] = body.replace("ID", f"paint{len(self.defs)}")
        gid = self.defs[key].split('id="', 1)[1].split('"', 1)[0]
        return f"url(#{gid})"

    def vgrad(self, top, bottom):
        """A top-to-bottom linear gradient across the shape's box."""
        return self._def(("v", top, bottom),
                         f'<linearGradient id="ID" x1="0" y1="0" x2="0" y2="1">'
                         f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
                         f'</linearGradient>')

    def hgrad(self, left, right):
        return self._def(("h", left, right),
                         f'<linearGradient id="ID" x1="0" y1="0" x2="1" y2="0">'
                         f'<stop offset="0" stop-color="{left}"/><stop offset="1" stop-color="{right}"/>'
                         f'</linearGradient>')

    def rgrad(self, inner, outer, cx=0.5, cy=0.5, r=0.5, inner_opacity=1, outer_opacity=1):
        return self._def(("r", inner, outer, cx, cy, r, inner_opacity, outer_opacity),
                         f'<radialGradient id="ID" cx="{_num(cx)}" cy="{_num(cy)}" r="{_num(r)}">'
                         f'<stop offset="0" stop-color="{inner}" stop-opacity="{_num(inner_opacity)}"/>'
                         f'<stop offset="1" stop-color="{outer}" stop-opacity="{_num(outer_opacity)}"/>'
                         f'</radialGradient>')

    # ------------------------------------------------------------------ shapes
    @staticmethod
    def rect(x, y, w, h, fill=None, stroke=None, width=None, opacity=None, rx=None):
        return (f'<rect {_attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill or "none", stroke=stroke, stroke_width=width, **_opacity(opacity, fill, stroke))}/>')

    @staticmethod
    def rrect(x, y, w, h, r, fill=None, stroke=None, width=None, opacity=None):
        return Doc.rect(x, y, w, h, fill, stroke, width, opacity, rx=r)

    @staticmethod
    def ellipse(cx, cy, rx, ry, fill=None, stroke=None, width=None, opacity=None):
        return (f'<ellipse {_attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill or "none", stroke=stroke, stroke_width=width, **_opacity(opacity, fill, stroke))}/>')

    @staticmethod
    def circle(cx, cy, r, fill=None, stroke=None, width=None, opacity=None):
        return Doc.ellipse(cx, cy, r, r, fill, stroke, width, opacity)

    @staticmethod
    def path(d, fill=None, stroke=None, width=None, opacity=None, cap="round", join="round"):
        return (f'<path {_attrs(d=d, fill=fill or "none", stroke=stroke, stroke_width=width, **_opacity(opacity, fill, stroke), stroke_linecap=cap if stroke else None, stroke_linejoin=join if stroke else None)}/>')

    @staticmethod
    def polygon(points, fill=None, stroke=None, width=None, opacity=None):
        pts = " ".join(f"{_num(points[i])},{_num(points[i + 1])}" for i in range(0, len(points), 2))
        return (f'<polygon {_attrs(points=pts, fill=fill or "none", stroke=stroke, stroke_width=width, **_opacity(opacity, fill, stroke), stroke_linejoin="round" if stroke else None)}/>')

    @staticmethod
    def line(x1, y1, x2, y2, stroke, width=2, opacity=None):
        """A straight stroke with round ends, drawn as a filled outline: the renderer measures a
        stroked straight path as reaching the sheet's origin, a filled one where it is."""
        dx, dy = x2 - x1, y2 - y1
        length = (dx * dx + dy * dy) ** 0.5 or 1.0
        r = width / 2
        nx, ny = -dy / length * r, dx / length * r
        d = (f"M{_num(x1 + nx)} {_num(y1 + ny)} L{_num(x2 + nx)} {_num(y2 + ny)} "
             f"A{_num(r)} {_num(r)} 0 0 0 {_num(x2 - nx)} {_num(y2 - ny)} "
             f"L{_num(x1 - nx)} {_num(y1 - ny)} A{_num(r)} {_num(r)} 0 0 0 {_num(x1 + nx)} {_num(y1 + ny)} Z")
        return f'<path {_attrs(d=d, fill=stroke, **_opacity(opacity, stroke, None))}/>'

    @staticmethod
    def shadow(cx, cy, rx, ry, opacity=0.25):
        """A soft translucent shadow on the floor under an object."""
        return [Doc.ellipse(cx, cy, rx, ry, fill="#000000", opacity=opacity * 0.5),
                Doc.ellipse(cx, cy, rx * 0.8, ry * 0.7, fill="#000000", opacity=opacity * 0.6)]

    # ------------------------------------------------------------------ output
    def svg(self):
        defs = "\n".join(self.defs.values())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
                f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n'
                f'<defs>\n{defs}\n</defs>\n{self.root.svg()}\n</svg>\n')

    def part_svg(self, gid):
        """The sheet with only its part gid (a group at its root) and the paints it uses: a
        file of its own that draws the part where it stands in the sheet."""
        part = next(p for p in self.root.parts if isinstance(p, Group) and p.gid == gid)
        body = part.svg()
        used = set(re.findall(r"url\(#([^)]+)\)", body))
        defs = "\n".join(d for d in self.defs.values() if _def_id(d) in used)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
                f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n'
                f'<defs>\n{defs}\n</defs>\n<g>\n{body}\n</g>\n</svg>\n')

    def write(self, art_dir, rel, finish=None):
        """Writes the sheet to art_dir/rel (rel like "level1/drawers.svg"), its text passed
        through finish(text) when given; returns rel. A sheet whose parts are drawn by id is
        cut into a file per part when the drawing document that draws them is written
        (`Drawing.write`)."""
        finish = finish or (lambda text: text)
        write_text(os.path.join(art_dir, rel), finish(self.svg()))
        _WRITTEN[os.path.join(os.path.abspath(art_dir), rel)] = (self, finish)
        return rel


def _def_id(body):
    return body.split('id="', 1)[1].split('"', 1)[0]


# Sheets written in this run, by path: the drawing document cuts them into parts.
_WRITTEN = {}


def part_file(rel, gid):
    """The file of part gid of sheet rel: <sheet's name>/<gid>.svg beside the sheet."""
    return "%s/%s.svg" % (rel[:-len(".svg")], gid)


def _svg_items(node, out):
    if isinstance(node, dict):
        if node.get("type") == "svg" and "src" in node:
            out.append(node)
        for v in node.values():
            _svg_items(v, out)
    elif isinstance(node, list):
        for v in node:
            _svg_items(v, out)
    return out


def split_sheets(art_dir, symbols):
    """Gives every part a sheet's art items draw by id a file of its own and makes the items
    draw that file whole: a sheet drawn by one id alone is rewritten as that part; one drawn
    by several ids becomes a folder of parts (part_file) and goes. The parts keep the sheet's
    viewBox, so the items' places stay."""
    art_dir = os.path.abspath(art_dir)
    items = _svg_items(symbols, [])
    ids, whole = {}, set()
    for a in items:
        (ids.setdefault(a["src"], set()).add(a["id"]) if "id" in a else whole.add(a["src"]))
    files = {}
    for src, gids in sorted(ids.items()):
        path = os.path.join(art_dir, src)
        if path not in _WRITTEN:
            raise ValueError(f"{src}: parts drawn by id from a sheet not written before the document")
        doc, finish = _WRITTEN[path]
        if len(gids) == 1 and src not in whole:
            (gid,) = gids
            write_text(path, finish(doc.part_svg(gid)))
            files[src, gid] = src
            continue
        for gid in sorted(gids):
            files[src, gid] = part_file(src, gid)
            write_text(os.path.join(art_dir, files[src, gid]), finish(doc.part_svg(gid)))
        if src not in whole:
            os.remove(path)
    for a in items:
        if "id" in a:
            a["src"] = files[a["src"], a.pop("id")]


def span(frames):
    """A frame span of a drawing document: a frame number f becomes [f, f]."""
    return [frames, frames] if isinstance(frames, int) else frames


def art(src, gid=None, x=0, y=0, scale=None, frames=None):
    """An art item of a drawing document that draws a sheet (or one part of it, by id)."""
    a = {"type": "svg", "src": src}
    if gid is not None:
        a["id"] = gid
    if x or y:
        a["x"], a["y"] = x, y
    if scale is not None:
        a["scale"] = scale
    if frames is not None:
        a["frames"] = frames
    return a


def placed(src, gid, at=(0, 0), x=0, y=0, scale=None, frames=None, digits=None):
    """The art item that draws part gid of sheet src, the sheet point `at` put at (x, y) of
    the symbol and the part scaled by `scale` about it; positions rounded to `digits`."""
    s = scale if scale is not None else 1
    px, py = x - at[0] * s, y - at[1] * s
    if digits is not None:
        px, py = round(px, digits), round(py, digits)
    return art(src, gid, px, py, scale=scale if s != 1 else None,
               frames=None if frames is None else span(frames))


def inline_art(doc, x=0, y=0, frames=None):
    """An art item that carries its SVG text inside the document (level packages)."""
    a = {"type": "svg", "svg": doc.svg()}
    if x or y:
        a["x"], a["y"] = x, y
    if frames is not None:
        a["frames"] = frames
    return a


# ---------------------------------------------------------------------------- output folder

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSETS = os.path.join(REPO, "assets")


class Output:
    """Where a generator writes: root/drawings/<name>.json and root/art/<name>/*.svg."""

    def __init__(self, root):
        self.root = root
        self.art = os.path.join(root, "art")
        self.drawings = os.path.join(root, "drawings")

    def drawing(self, name):
        return os.path.join(self.drawings, name + ".json")


def out_folder(argv=None, description=None):
    """The output folder of a generator's command line: `[--out DIR]`, the repo's assets/
    when not given."""
    p = argparse.ArgumentParser(description=description)
    p.add_argument("--out", metavar="DIR", default=ASSETS,
                   help="folder to write drawings/ and art/ into (default: the repo's assets/)")
    return Output(os.path.abspath(p.parse_args(argv).out))


def write_text(path, text):
    """Writes a generated file, making its folder; the same bytes on every system."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


# ---------------------------------------------------------------------------- drawing documents

def flat(parts):
    """Parts given as items or (nested) lists of items, as one list."""
    out = []
    for p in parts:
        if isinstance(p, (list, tuple)):
            out.extend(flat(p))
        else:
            out.append(p)
    return out


def child(name, symbol, x=0, y=0, frames=None, scale=None, **flags):
    """A placement of `symbol` inside another symbol, at (x, y), on the frames given."""
    c = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        c["frames"] = span(frames)
    if scale is not None:
        c["scaleX"] = c["scaleY"] = scale
    c.update(flags)
    return c


def still(**flags):
    """Placement flags of a picture that takes no taps (a view copy, a picture on the wall)."""
    flags.update(mouseEnabled=False, mouseChildren=False)
    return flags


def paint(a, fill, stroke, width, frames):
    """Adds the fill, the stroke with its width and the frame span to a drawn art item."""
    if fill:
        a["fill"] = fill
    if stroke:
        a["stroke"] = stroke
        a["width"] = width
    if frames is not None:
        a["frames"] = frames
    return a


def rect_art(x, y, w, h, fill=None, stroke=None, width=2, frames=None):
    """A rectangle drawn by the game itself (a dimming cover, a marker), not from a sheet."""
    return paint({"type": "rect", "x": x, "y": y, "w": w, "h": h}, fill, stroke, width, frames)


def text_art(x, y, w, h, s, size=18, fill="#ffffff", align="center", bold=False, frames=None):
    """A text field of the game (a counter, a display), in the game's font."""
    a = {"type": "text", "x": x, "y": y, "w": w, "h": h, "text": s, "size": size,
         "fill": fill, "align": align, "bold": bold}
    if frames is not None:
        a["frames"] = frames
    return a


def tap_area(x, y, w, h, fill=None, frames=None):
    """An invisible rectangle that takes taps over a thing (a finger needs 64 x 64 or more).
    Without a fill it only keeps the thing's area; a nearly transparent fill draws it."""
    return rect_art(x, y, w, h, fill, frames=None if frames is None else span(frames))


PAGE_ARROWS_X = (290, 1010)   # the strip's page arrows, left and right of its slots


def page_arrows(prev, next_, block, y, hits=("phit", "nhit"), xs=PAGE_ARROWS_X, **flags):
    """The strip's two page arrows (instances prev_inv and next_inv) and the blocks that take
    their taps when an arrow is shown dimmed (instances named by `hits`); `xs` are the arrows'
    x positions."""
    (xl, xr), (hl, hr) = xs, hits
    return [child("prev_inv", prev, xl, y, hand=True, **flags),
            child("next_inv", next_, xr, y, hand=True, **flags),
            child(hl, block, xl, y), child(hr, block, xr, y)]


def scene_labels(zooms):
    """Frame labels of a level with an overview "bg1" (frame 1) and zoom scenes "zoom1".."""
    labels = {"bg1": 1}
    labels.update({"zoom%d" % k: k + 1 for k in range(1, zooms + 1)})
    return labels


class Drawing:
    """The symbols of one drawing document, in the order they are made."""

    def __init__(self):
        self.symbols = []

    def symbol(self, name, art=(), children=(), frames=1, cls=None, labels=None, stops=None,
               autoplay=False):
        s = {"name": name, "frames": frames, "art": flat(art), "children": list(children)}
        if cls:
            s["class"] = cls
        if labels:
            s["labels"] = labels
        if stops:
            s["stops"] = stops
        if autoplay:
            s["autoplay"] = True
        self.symbols.append(s)
        return name

    def write(self, out, name):
        """Writes the document as out/drawings/<name>.json; returns its path."""
        split_sheets(out.art, self.symbols)
        path = out.drawing(name)
        write_text(path, json.dumps({"symbols": self.symbols}, indent=1) + "\n")
        return path


class Sheet:
    """One SVG file of parts, each a group with an id whose own origin stands at a spot of
    the sheet. `place()` gives the art item that draws a part with its origin at (x, y) of a
    symbol, scaled by `scale`."""

    def __init__(self, rel, w=1280, h=800):
        self.rel = rel
        self.doc = Doc(w, h)
        self.spots = {}

    def stand(self, gid, ox, oy, transform=None):
        """A new part whose origin stands at (ox, oy) of the sheet (moved there by `transform`)."""
        self.spots[gid] = (ox, oy)
        return self.doc.group(gid, transform=transform)

    def place(self, gid=None, frames=None, x=0, y=0, scale=None, digits=None):
        return placed(self.rel, gid, self.spots.get(gid, (0, 0)), x, y, scale, frames, digits)

    def write(self, art_dir):
        return self.doc.write(art_dir, self.rel)


class CentredSheet(Sheet):
    """A square sheet whose parts are all drawn around its centre (C, C): a part's shapes are
    given in local coordinates around (0, 0), `scale` drawing them smaller there."""

    def __init__(self, rel, size=800):
        super().__init__(rel, size, size)
        self.C = size / 2

    def part(self, gid, scale=None):
        t = f"translate({r2(self.C)},{r2(self.C)})"
        if scale:
            t += f" scale({r2(scale)})"
        return self.stand(gid, self.C, self.C, t)

    def place(self, gid, frames=None, dx=0, dy=0, scale=None):
        """The art item of one part; (dx, dy) moves the part's centre in the clip, scale
        draws it smaller (a view copy of a prop drawn at close-up size)."""
        return super().place(gid, frames, dx, dy, scale, digits=2)


class SceneSheet(Sheet):
    """A scene-size sheet (1280 x 800) drawn in screen coordinates, in one group "scene"."""

    def __init__(self, rel):
        super().__init__(rel)
        self.g = self.doc.group("scene")

    def add(self, *parts):
        self.g.add(*parts)
        return self

    def group(self, transform=None):
        return self.doc.group(None, parent=self.g, transform=transform)

    def place(self, frames=None):
        return art(self.rel, frames=frames)


# ---------------------------------------------------------------------------- shapes

def r2(v):
    return round(v, 2)


def pts(*xy):
    """Flattens (x, y) pairs into a point list for Doc.polygon."""
    out = []
    for p in xy:
        out += [r2(p[0]), r2(p[1])]
    return out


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


# ---------------------------------------------------------------------------- shapes of levels 2 and 3
# (coordinates rounded with round(): they print as 12.0, where the Doc shapes print 12)

def add(g, parts):
    """Adds a part or (nested) lists of parts to a group."""
    g.add(parts)


def write_scenes(art_dir, folder, scenes, shared=None):
    """Writes one sheet per scene (its picture in the group "scene"); returns {label: src} and
    {label: what the scene's function returned}. Labels whose function is the same share one
    file, named after shared[function] when given."""
    out, extra, done = {}, {}, {}
    for label, fn in scenes.items():
        if fn in done:
            out[label] = done[fn]
            continue
        doc = Doc()
        extra[label] = fn(doc, doc.group("scene"))
        name = (shared or {}).get(fn, label)
        out[label] = done[fn] = doc.write(art_dir, "%s/scene-%s.svg" % (folder, name))
    return out, extra


def seg(doc, x1, y1, x2, y2, colour, width=2, opacity=None):
    """A straight stroke with round ends, drawn as a filled outline: a stroked straight line
    measures wrongly in the rasteriser (its extent takes in the sheet's origin)."""
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy) or 1
    r = width / 2
    ox, oy = -dy / n * r, dx / n * r
    return doc.path(f"M{round(x1 + ox, 2)} {round(y1 + oy, 2)} L{round(x2 + ox, 2)} {round(y2 + oy, 2)} "
                    f"A{r} {r} 0 0 0 {round(x2 - ox, 2)} {round(y2 - oy, 2)} "
                    f"L{round(x1 - ox, 2)} {round(y1 - oy, 2)} A{r} {r} 0 0 0 {round(x1 + ox, 2)} {round(y1 + oy, 2)} Z",
                    fill=colour, opacity=opacity)


def poly_d(points, close=True):
    d = "M" + " L".join(f"{round(x, 2)} {round(y, 2)}" for x, y in points)
    return d + (" Z" if close else "")


def rotate(points, deg, cx=0, cy=0):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def star_corners(cx, cy, r, inner=0.45, n=5, turn=-90):
    out = []
    for i in range(2 * n):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(turn + 180 / n * i)
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def screw(doc, cx, cy, r=6, fill="#a9b1b6", turn=30):
    a = math.radians(turn)
    dx, dy = math.cos(a) * r * 0.7, math.sin(a) * r * 0.7
    return [doc.circle(cx, cy, r, fill=doc.rgrad(light(fill, 0.4), fill, 0.35, 0.35, 0.7),
                       stroke=line_col(fill), width=1.2),
            seg(doc, cx - dx, cy - dy, cx + dx, cy + dy, line_col(fill), 1.6)]


def knob(doc, cx, cy, r, fill="#d1a640"):
    return [doc.circle(cx + 1, cy + 2, r, fill="#000000", opacity=0.2),
            doc.circle(cx, cy, r, fill=doc.rgrad(light(fill, 0.5), dark(fill), 0.35, 0.3, 0.75),
                       stroke=line_col(fill), width=1.5)]


def split_floor_shadow(doc, g, gid=None):
    """Takes the floor shadow out of a part drawn in group g (its translucent black ellipses)
    into a group of its own at the sheet's root, id `gid` (g's id + "-shadow" by default), with
    g's attributes: a thing lying in its scene draws both, its icon in the strip only the
    thing. Returns the new group's id, or None when the part has no such shadow."""
    def floor(p):
        return isinstance(p, str) and p.startswith("<ellipse") and 'fill="#000000"' in p and "fill-opacity" in p
    shadow = [p for p in g.parts if floor(p)]
    if not shadow:
        return None
    g.parts = [p for p in g.parts if not floor(p)]
    gid = gid or g.gid + "-shadow"
    attrs = {k: v for k, v in g.attrs.items()}
    doc.group(gid, **attrs).add(shadow)
    return gid


def part_at(src, gid, at=(0, 0), scale=1, frames=None):
    """Part `gid` of a sheet, moved so that the sheet point `at` is the symbol's origin;
    `frames` is a frame number or [from, to]."""
    return placed(src, gid, at, scale=scale, frames=frames, digits=2)


# ---------------------------------------------------------------------------- round controls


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
    """Draws a close-up's close cross in a sheet, as part "close" (the level's other controls
    come from its ControlSkin)."""
    sheet.part("close").add(round_button(sheet.doc, 0, 0, 38, "#9b3b2e", "close"))


# ---------------------------------------------------------------------------- the painter of levels 6 and 7
# One sheet per drawn thing, drawn around its registration point; fills are colours or gradient
# tuples, and transforms and polygon points are written to one decimal.

def ring_points(cx, cy, r, n, turn=-90):
    """The n corners of a regular polygon around (cx, cy), the first at angle `turn`."""
    return [(cx + r * math.cos(math.radians(turn + 360 * i / n)),
             cy + r * math.sin(math.radians(turn + 360 * i / n))) for i in range(n)]


def oval_points(cx, cy, r, n=40, ry=None):
    """n points round an ellipse (a circle when ry is not given), starting at its right."""
    ry = r if ry is None else ry
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n))
            for i in range(n)]


def clip_polygon(points, x0, y0, x1, y1):
    """The part of a polygon inside the rectangle (Sutherland-Hodgman): a picture is cut into
    tiles without SVG clipping."""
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

    poly = list(points)
    for inside, meet in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                         (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        if not poly:
            break
        poly = cut(poly, inside, meet)
    return poly


class Painter:
    """Draws into one group of a sheet. A fill is a colour, ("v", top, bottom) or
    ("h", left, right) for a linear gradient, or ("r", inner, outer[, inner opacity[, outer
    opacity]]) for a radial one; `ol=True` adds the thin outline darker than the fill, a colour
    an outline of that colour."""

    def __init__(self, doc, group):
        self.d, self.g = doc, group

    def paint(self, fill):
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

    @staticmethod
    def _outline(fill, ol, lw):
        if ol is True:
            return line_col(fill[1] if isinstance(fill, tuple) else fill), lw
        if ol:
            return ol, lw
        return None, None

    def sub(self, tx=0, ty=0, s=1, rot=0, op=None):
        """A painter of a new group inside this one: moved, turned, scaled, translucent."""
        t = []
        if tx or ty:
            t.append(f"translate({_num(tx, 1)},{_num(ty, 1)})")
        if rot:
            t.append(f"rotate({_num(rot, 1)})")
        if s != 1:
            t.append(f"scale({_num(s, 1)})")
        kw = {}
        if t:
            kw["transform"] = " ".join(t)
        if op is not None:
            kw["opacity"] = op
        return Painter(self.d, self.d.group(None, self.g, **kw))

    def rect(self, x, y, w, h, fill, r=0, ol=False, lw=2, op=None):
        st, sw = self._outline(fill, ol, lw)
        self.g.add(self.d.rect(x, y, w, h, self.paint(fill), st, sw, op, rx=r or None))
        return self

    def ellipse(self, cx, cy, rx, ry, fill, ol=False, lw=2, op=None):
        st, sw = self._outline(fill, ol, lw)
        self.g.add(self.d.ellipse(cx, cy, rx, ry, self.paint(fill), st, sw, op))
        return self

    def circle(self, cx, cy, r, fill, ol=False, lw=2, op=None):
        return self.ellipse(cx, cy, r, r, fill, ol, lw, op)

    def poly(self, points, fill, ol=False, lw=2, op=None):
        flat_pts = []
        for p in points:
            flat_pts += [round(p[0], 1), round(p[1], 1)]
        st, sw = self._outline(fill, ol, lw)
        self.g.add(self.d.polygon(flat_pts, self.paint(fill), st, sw, op))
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
        """A round light fading out to its rim."""
        self.g.add(self.d.ellipse(cx, cy, r, r, self.d.rgrad(colour, colour, inner_opacity=op,
                                                               outer_opacity=0), None, None, None))
        return self

    def star(self, cx, cy, r, fill, points=5, inner=0.45, ol=False, rot=-90, op=None):
        return self.poly(star_corners(cx, cy, r, inner, points, rot), fill, ol, op=op)

    def ngon(self, cx, cy, r, n, fill, rot=-90, ol=False):
        return self.poly(ring_points(cx, cy, r, n, rot), fill, ol)


def cut_piece(p, picture, col, row, cols, rows, w, h):
    """Piece (col, row) of a cols x rows cut of `picture` (a list of (points, fill) in a 0..1
    square), painted as a w x h tile centred on (0, 0)."""
    x0, y0, x1, y1 = col / cols, row / rows, (col + 1) / cols, (row + 1) / rows
    for points, fill in picture:
        part = clip_polygon(points, x0, y0, x1, y1)
        if len(part) >= 3:
            p.poly([((x - x0) * cols * w - w / 2, (y - y0) * rows * h - h / 2) for x, y in part],
                   fill)


class PaintedSheets:
    """The sheets of one art folder, one per drawn thing, each drawn by draw(Painter) around
    the thing's registration point; the folder is cleared when made. A multi-frame thing is one
    sheet with a group per frame (id "f<N>"), each placed on its own frame (and so a folder
    of a file per frame once the document is written)."""

    def __init__(self, art_dir, folder):
        self.art_dir, self.folder = art_dir, folder
        path = os.path.join(art_dir, folder)
        if os.path.isdir(path):
            shutil.rmtree(path)
        self.names = set()

    def _doc(self, name, w, h):
        assert name not in self.names, name
        self.names.add(name)
        return Doc(int(math.ceil(w)), int(math.ceil(h)))

    def one(self, name, w, h, draw, cx=None, cy=None, frames=None):
        """A w x h sheet drawn around (cx, cy) (default: its centre); returns its art items."""
        return self.frames(name, w, h, {None: draw}, cx, cy, frames)

    def frames(self, name, w, h, draws, cx=None, cy=None, frames=None):
        """One sheet with a group per frame; draws maps frame -> draw(Painter)."""
        cx = w / 2 if cx is None else cx
        cy = h / 2 if cy is None else cy
        doc = self._doc(name, w, h)
        rel = f"{self.folder}/{name}.svg"
        out = []
        for f in sorted(draws, key=lambda f: f or 0):
            gid = "art" if f is None else f"f{f}"
            draws[f](Painter(doc, doc.group(gid, transform=f"translate({_num(cx, 1)},{_num(cy, 1)})")))
            out.append(art(rel, None if f is None else gid, -cx, -cy,
                           frames=frames if f is None else [f, f]))
        doc.write(self.art_dir, rel)
        return out


def scaled_draw(draw, s, *args):
    """draw(painter, *args) painted s times its size."""
    return lambda p: draw(p.sub(0, 0, s), *args)


class _Shadowless:
    """A painter that leaves out the floor shadows (and those of every sub-painter)."""
    def __init__(self, painter):
        self._p = painter

    def shadow(self, *args, **kw):
        return self

    def sub(self, *args, **kw):
        return _Shadowless(self._p.sub(*args, **kw))

    def __getattr__(self, name):
        return getattr(self._p, name)


def icon_draw(draw, s, *args):
    """draw(painter, *args) as an item's icon in the strip: s times its size, without the floor
    shadow the thing has where it lies in a room."""
    return lambda p: draw(_Shadowless(p.sub(0, 0, s)), *args)


def finger_area(w, h, x=None, y=None, frames=None):
    """A nearly clear rectangle that takes taps, centred on (0, 0) unless its corner is given."""
    return tap_area(-w / 2 if x is None else x, -h / 2 if y is None else y, w, h, "#ffffff01",
                    frames)


def still_child(name, symbol, x=0, y=0, frames=None, **flags):
    """A placement that takes no taps (a view copy, a picture); the flags follow the two it
    sets."""
    return child(name, symbol, x, y, frames, mouseEnabled=False, mouseChildren=False, **flags)


def painted_button(p, r, base, icon=None):
    """A round button of colour `base` around (0, 0); icon(p) draws on it."""
    p.circle(0, 3, r, "#000000", op=0.25)
    p.circle(0, 0, r, ("v", shade(base, 0.25), shade(base, -0.2)), ol=True, lw=3)
    p.circle(0, -r * 0.1, r * 0.8, shade(base, 0.1), op=0.5)
    if icon:
        icon(p)


def painted_key(p, colour, bow="ring", length=70, teeth=(1, 0, 1, 1)):
    """A key lying left to right, its bow ("ring", "square" or a trefoil) on the left, centred
    on (0, 0); `teeth` are the bit's short (0) and long (1) teeth."""
    dark_ = shade(colour, -0.45)
    x0 = -length / 2
    if bow == "ring":
        p.circle(x0 + 12, 0, 15, ("v", shade(colour, 0.25), shade(colour, -0.15)), ol=dark_)
        p.circle(x0 + 12, 0, 6, "#00000000", ol=dark_)
        p.circle(x0 + 12, 0, 6, shade(colour, -0.5), op=0.7)
    elif bow == "square":
        p.rect(x0, -14, 26, 28, ("v", shade(colour, 0.25), shade(colour, -0.15)), 5, ol=dark_)
        p.rect(x0 + 8, -5, 10, 10, shade(colour, -0.5), 2, op=0.7)
    else:
        for dy in (-9, 9):
            p.circle(x0 + 12, dy, 9, shade(colour, 0.1), ol=dark_)
        p.circle(x0 + 4, 0, 9, shade(colour, 0.1), ol=dark_)
        p.circle(x0 + 10, 0, 4, shade(colour, -0.5))
    p.rect(x0 + 24, -4, length - 24, 8, ("v", shade(colour, 0.3), shade(colour, -0.2)), 2,
           ol=dark_, lw=1.5)
    tx = length / 2 - 6
    for i, t in enumerate(teeth):
        p.rect(tx - i * 8 - 6, 3, 6, 7 + 5 * t, shade(colour, -0.1), 1, ol=dark_, lw=1.2)


def painted_close_button(drawing, sheets, name, radius, colour, cross):
    """A panel's round close button with a white cross `cross` from its middle each way."""
    def draw(p):
        painted_button(p, radius, colour)
        p.line(-cross, -cross, cross, cross, "#ffffff", 8)
        p.line(-cross, cross, cross, -cross, "#ffffff", 8)
    drawing.symbol(name, sheets.one("close", 2 * radius + 8, 2 * radius + 14, draw, cy=radius + 4)
                   + [finger_area(2 * radius + 4, 2 * radius + 4)])


def painted_pick_mark(drawing, sheets, name, w, h, radius):
    """The mark a puzzle lays over its picked tile, card or disc: a gold frame with a white
    inner edge and a dark outer one, `w` x `h` inside, so it shows over any picture. It takes no
    taps (its placement is a `still_child`)."""
    def draw(p):
        p.rect(-w / 2 - 7, -h / 2 - 7, w + 14, h + 14, None, radius + 7, ol="#3a2a08", lw=3)
        p.rect(-w / 2 - 4, -h / 2 - 4, w + 8, h + 8, None, radius + 4, ol="#ffd23f", lw=6)
        p.rect(-w / 2 - 1, -h / 2 - 1, w + 2, h + 2, None, radius + 1, ol="#ffffff", lw=2)
    drawing.symbol(name, sheets.one(name, w + 24, h + 24, draw))


def painted_clue_lamp(drawing, sheets, name, emblem, ring, r=40, waiting=None):
    """The lamp on a lock that waits for a clue: a round window of radius r showing emblem(p)
    (the clue's own picture, drawn about 2r across around (0, 0)). Frame 1: unlit, the emblem
    grey behind dark glass (the lock turns but cannot open yet), and waiting(p) over it if
    given (what the lamp asks for, e.g. a magnifier: go and look at this); frame 2: lit, a
    glowing ring of colour `ring` round the emblem in its colours (the clue was read). It takes
    no taps (place it with `still_child`)."""
    def unlit(p):
        p.circle(0, 3, r + 8, "#000000", op=0.3)
        p.circle(0, 0, r + 8, ("v", "#6a6f76", "#3a3e44"), ol="#1a1c20", lw=3)
        p.circle(0, 0, r, "#2a2d33")
        emblem(p.sub(0, 0, 1, op=0.6))
        p.circle(0, 0, r, "#10141a", op=0.4)
        p.path(f"M{-r * 0.6},{-r * 0.55} Q0,{-r * 0.95} {r * 0.6},{-r * 0.55}", None, "#ffffff",
               3, op=0.25)
        if waiting:
            waiting(p)

    def lit(p):
        p.circle(0, 0, r + 22, ring, op=0.25)
        p.circle(0, 0, r + 14, ring, op=0.35)
        p.circle(0, 0, r + 8, ("v", shade(ring, 0.35), shade(ring, -0.25)), ol="#1a1c20", lw=3)
        p.circle(0, 0, r, ("r", "#fffdf2", "#f3e7b8"))
        emblem(p)
        p.path(f"M{-r * 0.6},{-r * 0.55} Q0,{-r * 0.95} {r * 0.6},{-r * 0.55}", None, "#ffffff",
               3, op=0.6)
    drawing.symbol(name, sheets.frames(name, 2 * r + 52, 2 * r + 52, {1: unlit, 2: lit}),
                   frames=2)


def painted_table(p, y, x0, x1, colour, apron, shadow_dy):
    """A table seen from the front, its top at y from x0 to x1: top, apron `apron` high, two
    legs down to the bottom of the scene, its shadow `shadow_dy` below the top."""
    p.shadow((x0 + x1) / 2, y + shadow_dy, (x1 - x0) * 0.5, 20)
    p.rect(x0, y, x1 - x0, 28, ("v", shade(colour, 0.2), shade(colour, -0.1)), 6, ol=True)
    p.rect(x0 + 20, y + 28, x1 - x0 - 40, apron, ("v", shade(colour, -0.1), shade(colour, -0.3)), 4,
           ol=True)
    for lx in (x0 + 30, x1 - 60):
        p.rect(lx, y + 28 + apron, 30, 800 - y, ("h", shade(colour, -0.15), shade(colour, -0.4)), 4,
               ol=True)


def painted_floor(p, colour, y0, y1, x0, x1, plank, grow, tones, seam, joints, top):
    """A plank floor from y0 down to y1, the planks `grow` times wider towards the viewer:
    tones (far, near) of its gradient; seam (tone, width, opacity) of the lines between
    planks; joints (shift per plank, spacing, opacity) of the plank ends; top (height,
    opacity) of the shadow along the wall."""
    p.rect(x0, y0, x1 - x0, y1 - y0, ("v", shade(colour, tones[0]), shade(colour, tones[1])))
    line = shade(colour, seam[0])
    y, i = y0, 0
    while y < y1:
        h = plank * (1 + (y - y0) / max(1, y1 - y0) * grow)
        p.line(x0, y, x1, y, line, seam[1], op=seam[2])
        x = x0 + (i * joints[0]) % joints[1]
        while x < x1:
            p.line(x, y, x, y + h, line, 1.5, op=joints[2])
            x += joints[1]
        i += 1
        y += h
    p.rect(x0, y0, x1 - x0, top[0], "#000000", op=top[1])


def close_up_labels(last):
    """The frame labels of a level of close-ups in one timeline: "bg1" the overview on frame
    1, then s1..s6, s43, s7..s11, s13 and s14..s<last> on the frames after it, in that order
    (there is no s12)."""
    labels = {"bg1": 1}
    labels.update({"s%d" % k: k + 1 for k in range(1, 7)})
    labels["s43"] = 8
    labels.update({"s%d" % k: k + 2 for k in range(7, 12)})
    labels["s13"] = 14
    labels.update({"s%d" % k: k + 1 for k in range(14, last + 1)})
    return labels


def tap_symbol(drawing, name, w, h, corner=False):
    """A symbol that only takes taps in a w x h area, drawn nothing: it lies over a drawn part.
    Its registration point is the area's middle, or its top left corner."""
    return drawing.symbol(name, [finger_area(w, h, 0, 0) if corner else finger_area(w, h)])


# ---------------------------------------------------------------------------- sheets and shapes of levels 8 and 9
# Things drawn once around their own origin at close-up size, laid out on a grid of cells; the
# overview and the view copies show the same drawing moved and scaled.

def at(parts, x=0, y=0, s=1, rot=0):
    """Parts moved to (x, y), turned by rot degrees and scaled by s about their origin."""
    tf = f"translate({_num(x)} {_num(y)})"
    if rot:
        tf += f" rotate({_num(rot)})"
    if s != 1:
        tf += f" scale({_num(s)})"
    return Group(None, transform=tf).add(parts)


class GridSheet(Sheet):
    """A sheet whose parts are each drawn around their own origin and stand, one by one, at the
    centres of a grid of cells cols wide; the sheet grows to hold them."""

    def __init__(self, rel, cell_w=1280, cell_h=800, cols=1):
        super().__init__(rel, cell_w, cell_h)
        self.cw, self.ch, self.cols = cell_w, cell_h, cols
        self.count = 0

    def part(self, gid, parts, ox=None, oy=None):
        """Adds parts drawn around their origin, at (ox, oy) or the centre of the next cell."""
        if ox is None:
            c, r = self.count % self.cols, self.count // self.cols
            ox, oy = c * self.cw + self.cw / 2, r * self.ch + self.ch / 2
            self.count += 1
            self.doc.w = max(self.doc.w, (c + 1) * self.cw)
            self.doc.h = max(self.doc.h, (r + 1) * self.ch)
        tf = f"translate({_num(ox)} {_num(oy)})" if (ox or oy) else None
        self.stand(gid, ox, oy, tf).add(parts)
        return gid

    def use(self, gid, frames=None, s=1, x=0, y=0):
        """The art item that puts part gid's origin at (x, y) of a symbol, scaled by s."""
        return self.place(gid, frames, x, y, s if s != 1 else None)

    def drawn(self, gid, draw, frames=None, s=1, x=0, y=0):
        """Like use(), the part drawn by draw(doc) when it is first asked for."""
        if gid not in self.spots:
            self.part(gid, draw(self.doc))
        return self.use(gid, frames, s, x, y)


class ItemSheet(GridSheet):
    """The pictures of the strip's items: frame f of item k is part "item<k>-<f>", drawn by
    draws[k][f - 1](doc)."""

    def __init__(self, rel, cell_w, cell_h, draws, cols=6):
        super().__init__(rel, cell_w, cell_h, cols)
        for k, frames in draws.items():
            for f, draw in enumerate(frames, 1):
                self.part("item%d-%d" % (k, f), draw(self.doc))

    def item(self, k, f=1, s=1.0, frames=None, x=0, y=0):
        """The art item of frame f of item k, scaled by s with its centre at (x, y)."""
        return self.use("item%d-%d" % (k, f), frames, s, x, y)


class GridDrawing(Drawing):
    """A level's drawing document with its grid sheets under art/<folder>/; write() writes
    the sheets with the document."""

    def __init__(self, folder):
        super().__init__()
        self.folder = folder
        self.sheets = []

    def sheet(self, rel, cell_w, cell_h, cols=1):
        s = GridSheet("%s/%s" % (self.folder, rel), cell_w, cell_h, cols)
        self.sheets.append(s)
        return s

    def item_sheet(self, rel, cell_w, cell_h, draws, cols=6):
        s = ItemSheet("%s/%s" % (self.folder, rel), cell_w, cell_h, draws, cols)
        self.sheets.append(s)
        return s

    def hotspot(self, name, w, h):
        """A symbol that is only a tap area w x h with its top left at the origin (laid over a
        thing drawn in a scene)."""
        return self.symbol(name, [tap_pad(0, 0, w, h)])

    def write(self, out, name):
        for s in self.sheets:
            s.write(out.art)
        return super().write(out, name)


def strip_slots(symbol, xs, y, count=30):
    """The strip's slots "pos1".."pos<count>", a page of len(xs) at the x of xs, each page 1000
    below the one before."""
    out = []
    for k in range(1, count + 1):
        page, col = divmod(k - 1, len(xs))
        out.append(child("pos%d" % k, symbol, xs[col], y + 1000 * page))
    return out


def tap_pad(x, y, w, h, frames=None):
    """A tap area drawn nearly transparent, so that it takes taps wherever it is shown."""
    return tap_area(x, y, w, h, "#00000001", frames)


def clue_text(x, y, w, h, s, size, ink, frames=None, bold=True, align="center"):
    """The game's own text, for writing that is itself the clue (digits, letters, a word)."""
    return text_art(x, y, w, h, s, size, ink, align, bold, None if frames is None else span(frames))


def lit_box(d, x, y, w, h, r, c, grad=True, line=2, opacity=None):
    """A rounded box in colour c, lit from above, with a thin darker outline."""
    fill = d.vgrad(shade(c, 0.14), shade(c, -0.14)) if grad else c
    return d.rrect(x, y, w, h, r, fill=fill, stroke=line_col(c) if line else None,
                   width=line or None, opacity=opacity)


def soft_glow(d, cx, cy, r, colour, strength=0.5):
    """A round glow of light fading out to its rim."""
    return d.circle(cx, cy, r, fill=d.rgrad(colour, colour, 0.5, 0.5, 0.5, strength, 0))


def slot_screw(d, x, y, r=8, c="#a9b0b8"):
    """A screw head with its slot running corner to corner."""
    return [d.circle(x, y, r, fill=d.vgrad(shade(c, 0.35), shade(c, -0.2)), stroke=line_col(c),
                     width=1.5),
            d.line(x - r * 0.6, y - r * 0.6, x + r * 0.6, y + r * 0.6, line_col(c), 2)]


def keyhole(d, x, y, s=1, c="#d4a843"):
    """A brass escutcheon with its keyhole, s times the usual size."""
    return [d.ellipse(x, y, 12 * s, 15 * s, fill=d.vgrad(shade(c, 0.3), shade(c, -0.2)),
                      stroke=line_col(c), width=1.5),
            d.circle(x, y - 3 * s, 4 * s, fill="#1e1a18"),
            d.polygon([x - 2.6 * s, y - 2 * s, x + 2.6 * s, y - 2 * s, x + 3.8 * s, y + 9 * s,
                       x - 3.8 * s, y + 9 * s], fill="#1e1a18")]


def lock_symbol(d, kind, cx, cy, r, fill, line=None):
    """One of the four lock symbols: circle, square, triangle or star."""
    st = dict(fill=fill, stroke=line, width=3 if line else None)
    if kind == "circle":
        return d.circle(cx, cy, r * 0.85, **st)
    if kind == "square":
        return d.rrect(cx - r * 0.78, cy - r * 0.78, r * 1.56, r * 1.56, r * 0.1, **st)
    if kind == "triangle":
        return d.polygon([cx, cy - r, cx + r * 0.95, cy + r * 0.72, cx - r * 0.95, cy + r * 0.72],
                         **st)
    return d.polygon(star_points(cx, cy, r * 1.05, r * 1.05 * 0.45), **st)


LOCK_SYMBOLS = ["circle", "square", "triangle", "star"]
LOCK_SYMBOL_COLOURS = ["#f5a25d", "#7fd1c7", "#f08cae", "#f4d03f"]


def lock_symbol_parts(sheet, r):
    """The four lock symbols in their colours, as parts "shape-<kind>" of a grid sheet."""
    for kind, c in zip(LOCK_SYMBOLS, LOCK_SYMBOL_COLOURS):
        sheet.part("shape-" + kind, [lock_symbol(sheet.doc, kind, 0, 0, r, c, shade(c, -0.45))])


def dial_wheel(d, w, h, top, bottom, ink, band):
    """A dial lock's wheel w x h around (0, 0): a lit face with a shadowed band, band high, at
    its top and its bottom."""
    return [d.rrect(-w / 2, -h / 2, w, h, 12, fill=d.vgrad(top, bottom), stroke=ink, width=3),
            d.rect(-w / 2, -h / 2, w, band, fill="#000000", opacity=0.12),
            d.rect(-w / 2, h / 2 - band, w, band, fill="#000000", opacity=0.12)]


def upright_key(d, c, dy=0):
    """A small key standing upright, bow at the top and bit downward, about 40 x 110 around
    its pin (0, 0); dy moves it down."""
    return [d.circle(0, -52 + dy, 22, fill=d.vgrad(shade(c, 0.3), shade(c, -0.2)),
                     stroke=line_col(c), width=2),
            d.circle(0, -52 + dy, 9, fill=shade(c, -0.5)),
            lit_box(d, -5, -32 + dy, 10, 80, 3, c),
            lit_box(d, 4, 26 + dy, 16, 8, 2, c), lit_box(d, 4, 40 + dy, 12, 8, 2, c)]


def screwdriver(d, c, steel, ribbed=False):
    """A screwdriver lying to the right: its handle in colour c (ribbed or plain), the shaft."""
    out = [lit_box(d, -90, -16, 80, 32, 14, c)]
    if ribbed:
        out.append([d.line(-80, -6 + 6 * i, -20, -6 + 6 * i, shade(c, -0.25), 2) for i in range(3)])
    return out + [lit_box(d, -14, -6, 90, 12, 4, steel),
                  d.polygon([76, -6, 96, -2, 96, 2, 76, 6], fill=shade(steel, -0.2))]


def rim_button(d, r, c, icon):
    """A round button around (0, 0) with its icon: drop shadow, rim, face."""
    return [d.circle(0, 4, r, fill="#000000", opacity=0.25),
            d.circle(0, 0, r, fill=d.vgrad(shade(c, 0.25), shade(c, -0.25)), stroke=line_col(c),
                     width=2.5),
            d.circle(0, 0, r - 6, fill="none", stroke=shade(c, 0.45), width=2, opacity=0.6),
            icon]


def cross_icon(d, s, c):
    """A cross of two strokes around (0, 0), 2s across."""
    return [d.line(-s, -s, s, s, c, s * 0.55), d.line(-s, s, s, -s, c, s * 0.55)]


def note_paper(d, x, y, w, h, c="#fbf6ea", fold=True):
    """A sheet of paper with its shadow, folded down the middle unless fold is False."""
    out = [d.rect(x + 5, y + 7, w, h, fill="#000000", opacity=0.18),
           d.rect(x, y, w, h, fill=d.vgrad(shade(c, 0.3), shade(c, -0.06)), stroke=line_col(c),
                  width=1.5)]
    if fold:
        out.append(d.line(x + w / 2, y + 4, x + w / 2, y + h - 4, shade(c, -0.15), 2))
    return out


def scribble(d, x, y, w, rows, gap, c, width=3, seed=0):
    """Scribbled hand-written lines (not readable words, just the look of writing)."""
    out = []
    for i in range(rows):
        ln = w * (0.62 + 0.35 * (((i + seed) * 37) % 10) / 10)
        out.append(d.line(x, y + i * gap, x + ln, y + i * gap, c, width, opacity=0.7))
    return out


# ---------------------------------------------------------------------------- text fields (levels 8 and 9, the shell)

def text_child(name, x, y, w, h, txt, size, colour="#ffffff", frames=None, align="center",
               bold=True):
    """A child that is a text field of the game (a counter, a display the code writes to);
    bold=None leaves the flag out."""
    c = {"name": name, "x": x, "y": y,
         "text": {"text": txt, "size": size, "color": colour, "w": w, "h": h, "align": align}}
    if bold is not None:
        c["text"]["bold"] = bold
    if frames is not None:
        c["frames"] = span(frames)
    return c


# ---------------------------------------------------------------------------- the controls' skin
# The inventory strip (its bar and slots), its page arrows, the back button, the shell's options
# button and the veil under a close-up look the same in every level: one raised amber button
# with a cream icon, a dark bar tinted by the room with cream slots. A generator makes one
# `ControlSkin`, takes the art of its control symbols from it and writes its sheet.

SKIN_BUTTON = "#f39c2b"     # every control button's face (the shell's main buttons' amber)
SKIN_ICON = "#fff1d6"       # the icons on them
SKIN_TINT = "#5a3c28"       # the bar's tint when the room gives none
SKIN_BUTTON_SIZE = 84       # buttons are square, this many design pixels a side
SKIN_VEIL = "#1a0a10a6"     # the veil under an open close-up or the options panel


def skin_icon(d, icon, s, ink=SKIN_ICON):
    """A control's icon around (0, 0), s across: "prev", "next", "back" or "gear"."""
    if icon in ("prev", "next"):
        k = -1 if icon == "prev" else 1
        return [d.path(f"M{_num(-k * s * 0.16)} {_num(-s * 0.34)} L{_num(k * s * 0.2)} 0 "
                       f"L{_num(-k * s * 0.16)} {_num(s * 0.34)}", stroke=ink, width=s * 0.16)]
    if icon == "back":  # a return arrow: back where you came from
        return [d.path(f"M{_num(s * 0.32)} {_num(s * 0.3)} V{_num(-s * 0.02)} "
                       f"A{_num(s * 0.2)} {_num(s * 0.2)} 0 0 0 {_num(s * 0.12)} {_num(-s * 0.22)} "
                       f"H{_num(-s * 0.2)}", stroke=ink, width=s * 0.13),
                d.polygon([-s * 0.4, -s * 0.22, -s * 0.14, -s * 0.44, -s * 0.14, 0], fill=ink,
                          stroke=ink, width=s * 0.06)]
    if icon == "gear":
        return [d.path(gear_path(0, 0, s * 0.38, s * 0.29, 8, hole=s * 0.12), fill=ink)]
    raise ValueError(icon)


def skin_button(d, icon, size=SKIN_BUTTON_SIZE, colour=SKIN_BUTTON):
    """A raised square control button around (0, 0): shadow, lip, lit face, shine, its icon."""
    h = size / 2
    r = size * 0.22
    lip = size * 0.07
    return [d.rrect(-h + 1, -h + lip + 2, size - 2, size - lip, r, fill="#000000", opacity=0.28),
            d.rrect(-h, -h + lip, size, size - lip, r, fill=shade(colour, -0.4)),
            d.rrect(-h, -h, size, size - lip, r, fill=d.vgrad(shade(colour, 0.18), shade(colour, -0.12)),
                    stroke=shade(colour, -0.45), width=2.5),
            d.rrect(-h + 6, -h + 4, size - 12, (size - lip) * 0.26, r * 0.6, fill="#ffffff", opacity=0.16),
            at(skin_icon(d, icon, size * 0.9), 0, -lip / 2)]


def skin_bar(d, w, h, tint=SKIN_TINT):
    """The strip's bar around (0, 0), w x h: a dark rounded band in the room's tint."""
    return [d.rrect(-w / 2 + 2, -h / 2 + 5, w, h, 24, fill="#000000", opacity=0.28),
            d.rrect(-w / 2, -h / 2, w, h, 24, fill=d.vgrad(shade(tint, -0.3), shade(tint, -0.6)),
                    stroke=shade(tint, -0.75), width=3),
            d.rrect(-w / 2 + 12, -h / 2 + 6, w - 24, 10, 5, fill="#ffffff", opacity=0.12)]


def skin_slot(d, size, tint=SKIN_TINT):
    """One slot of the strip around (0, 0): a cream well with a dark rim."""
    s = size / 2
    return [d.rrect(-s, -s, size, size, 16, fill=shade(tint, -0.62)),
            d.rrect(-s + 4, -s + 4, size - 8, size - 8, 13, fill=d.vgrad("#e6d6b8", "#fff8ea")),
            d.rrect(-s + 4, -s + 4, size - 8, 10, 5, fill="#000000", opacity=0.12)]


class ControlSkin:
    """The art of a level's controls, drawn in one sheet <folder>/skin.svg: the strip's bar
    and slot, the page arrows with the blocks over them, the back button and the veil.
    `tint` colours the bar and the slots' rims; the buttons are the same in every level."""

    def __init__(self, folder, tint=SKIN_TINT, slot=110):
        self.sheet = Sheet("%s/skin.svg" % folder, 1280, 560)
        self.tint, self.slot_size = tint, slot
        d = self.sheet.doc
        for gid, icon, x in (("prev", "prev", 100), ("next", "next", 260), ("back", "back", 420)):
            self.sheet.stand(gid, x, 380, f"translate({x},380)").add(skin_button(d, icon))
        self.sheet.stand("slot", 600, 380, "translate(600,380)").add(skin_slot(d, slot, tint))

    def bar(self, x0, x1, cy, h=None):
        """The bar's art item in the strip's space, from x0 to x1, centred on y = cy (slot
        high and a rim more, unless h is given)."""
        h = h if h is not None else self.slot_size + 22
        self.sheet.stand("bar", 640, 120, "translate(640,120)").add(
            skin_bar(self.sheet.doc, x1 - x0, h, self.tint))
        return self.sheet.place("bar", x=(x0 + x1) / 2, y=cy)

    def slot(self):
        """A slot's art, centred on its registration point."""
        return [self.sheet.place("slot")]

    def arrow(self, direction, hit=90):
        """A page arrow ("prev" or "next") centred on its registration point, with its tap area."""
        return [self.sheet.place(direction), tap_area(-hit / 2, -hit / 2, hit, hit, "#00000001")]

    @staticmethod
    def block(size=94):
        """The block over a dimmed arrow: it takes the arrow's taps and shows nothing."""
        return [tap_area(-size / 2, -size / 2, size, size, "#00000001")]

    def back(self):
        """The back button, its top left corner at its registration point."""
        h = SKIN_BUTTON_SIZE / 2
        return [self.sheet.place("back", x=h, y=h),
                tap_area(0, 0, SKIN_BUTTON_SIZE, SKIN_BUTTON_SIZE, "#00000001")]

    def back_in(self, w, h):
        """The back button drawn in the middle of a w x h tap area whose top left corner is at
        the registration point (a back button of a column of wider buttons)."""
        return [self.sheet.place("back", x=w / 2, y=h / 2), tap_area(0, 0, w, h, "#00000001")]

    @staticmethod
    def veil(w=1280, h=800):
        """The veil under an open close-up: it dims the whole screen and takes its taps; the
        strip, its arrows and the panel stand above it."""
        return [rect_art(0, 0, w, h, SKIN_VEIL)]

    def write(self, art_dir):
        return self.sheet.write(art_dir)
