"""SVG art shared by the drawing generators (shell/make_drawings.py, levels/levelN/make_drawing.py).

A generator builds one `Doc` per drawn sheet (a scene, a prop's states, the items), adds parts
to it as groups with ids, writes it under assets/art/<folder>/ and places the parts in its
drawing document with `art()`.

    doc = Doc(1280, 800)
    g = doc.group("drawer2-open")
    g.add(doc.rrect(100, 200, 300, 120, 12, fill=doc.vgrad("#a0703c", "#7a5028")))
    doc.write(out_dir, "level1/drawers.svg")
    art("level1/drawers.svg", "drawer2-open", frames=[2])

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
import os


def _num(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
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

    def write(self, art_dir, rel):
        """Writes the sheet to art_dir/rel (rel like "level1/drawers.svg"); returns rel."""
        write_text(os.path.join(art_dir, rel), self.svg())
        return rel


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
