#!/usr/bin/env python3
"""Composes a picture of one state of a level from its drawing document and SVG sheets, for
looking at the art without the game:  python3 preview.py OUT.svg FRAME [PATH=VALUE ...]

PATH is an instance path under the level ("db_mc", "draw_mc.draw1_mc"); VALUE is a frame
number, "show" / "hide" (visibility), or "X,Y" (a position). Convert the result with
rsvg-convert. The game's own renderer is the reference; this is a viewer's approximation.
"""
import copy
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", NS)
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


class Composer:
    def __init__(self, drawing, art_dir):
        with open(drawing) as f:
            self.symbols = {s["name"]: s for s in json.load(f)["symbols"]}
        self.art_dir = art_dir
        self.sheets = {}
        self.defs = []
        self.outline = bool(os.environ.get("OUTLINE"))  # shows the invisible tap areas

    def sheet(self, src):
        if src not in self.sheets:
            key = "s%d_" % len(self.sheets)
            text = open(os.path.join(self.art_dir, src)).read()
            text = re.sub(r'id="(paint\d+)"', lambda m: 'id="%s%s"' % (key, m.group(1)), text)
            text = re.sub(r"url\(#(paint\d+)\)", lambda m: "url(#%s%s)" % (key, m.group(1)), text)
            root = ET.fromstring(text)
            for d in root.iter("{%s}defs" % NS):
                self.defs.extend(list(d))
            self.sheets[src] = {e.get("id"): e for e in root.iter() if e.get("id")}, root
        return self.sheets[src]

    @staticmethod
    def in_frames(item, f):
        fr = item.get("frames")
        if fr is None:
            return True
        if isinstance(fr, int):
            return fr == f
        return fr[0] <= f <= (fr[1] if len(fr) > 1 else fr[0])

    def art(self, a):
        t = a["type"]
        fill = a.get("fill", "none")
        op = ""
        if fill != "none" and len(fill) == 9:
            op = ' fill-opacity="%.3f"' % (int(fill[7:], 16) / 255)
            fill = fill[:7]
        stroke = ' stroke="%s" stroke-width="%s"' % (a["stroke"][:7], a.get("width", 1)) \
            if a.get("stroke") else ""
        if t == "svg":
            ids, root = self.sheet(a["src"])
            el = copy.deepcopy(ids[a["id"]] if a.get("id") else root)
            if el.tag == "{%s}svg" % NS:
                el.tag = "{%s}g" % NS
            s = a.get("scale", 1)
            return '<g transform="translate(%s %s) scale(%s)">%s</g>' % (
                a.get("x", 0), a.get("y", 0), s, ET.tostring(el, encoding="unicode"))
        if t in ("rect", "rrect"):
            r = a.get("r", 0)
            if fill == "#000000" and op and float(op.split('"')[1]) < 0.01 and self.outline:
                stroke = ' stroke="#ff0000" stroke-width="2"'
                fill = "none"
            return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s%s/>' % (
                a["x"], a["y"], a["w"], a["h"], r, fill, op, stroke)
        if t == "ellipse":
            return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (
                a["x"] + a["w"] / 2, a["y"] + a["h"] / 2, a["w"] / 2, a["h"] / 2, fill, op, stroke)
        if t in ("poly", "line"):
            p = a["points"]
            pts = " ".join("%s,%s" % (p[i], p[i + 1]) for i in range(0, len(p), 2))
            tag = "polygon" if t == "poly" else "polyline"
            return '<%s points="%s" fill="%s"%s%s/>' % (tag, pts, fill if t == "poly" else "none",
                                                         op, stroke)
        if t == "text":
            return ('<text x="%s" y="%s" font-size="%s" fill="%s" font-family="sans-serif">%s'
                    '</text>' % (a["x"], a["y"] + a["size"], a["size"], fill, a["text"]))
        return ""

    def draw(self, name, frame, states, path=""):
        sym = self.symbols[name]
        out = [self.art(a) for a in sym["art"] if self.in_frames(a, frame)]
        for c in sym["children"]:
            if not self.in_frames(c, frame):
                continue
            p = (path + "." if path else "") + c["name"]
            visible = c.get("visible", True)
            if states.get(p) == "show":
                visible = True
            if states.get(p) == "hide":
                visible = False
            if not visible:
                continue
            x, y = c.get("x", 0), c.get("y", 0)
            if isinstance(states.get(p), tuple):
                x, y = states[p]
            f = states.get(p) if isinstance(states.get(p), int) else 1
            tf = "translate(%s %s) scale(%s %s)" % (x, y, c.get("scaleX", 1), c.get("scaleY", 1))
            alpha = ' opacity="%s"' % c["alpha"] if "alpha" in c else ""
            if "text" in c:
                continue
            out.append('<g transform="%s"%s>%s</g>' % (tf, alpha,
                                                       self.draw(c["symbol"], f, states, p)))
        return "\n".join(out)

    def picture(self, name, frame, states):
        body = self.draw(name, frame, states)
        return ('<svg xmlns="%s" width="1280" height="800" viewBox="0 0 1280 800"><defs>%s</defs>'
                '%s</svg>' % (NS, "".join(ET.tostring(d, encoding="unicode") for d in self.defs),
                              body))


def parse_states(args):
    states = {}
    for a in args:
        k, v = a.split("=", 1)
        if v in ("show", "hide"):
            states[k] = v
        elif "," in v:
            states[k] = tuple(float(t) for t in v.split(","))
        else:
            states[k] = int(v)
    return states


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    c = Composer(os.path.join(ROOT, "assets", "drawings", "level1.json"),
                 os.path.join(ROOT, "assets", "art"))
    with open(argv[1], "w") as f:
        f.write(c.picture("level1", int(argv[2]), parse_states(argv[3:])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
