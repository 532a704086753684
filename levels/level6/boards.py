"""The pictures of level 6's boards: the gear box's lid (cut into the sixteen swap tiles), the
pipe board's lake at night (the sixteen drag tiles), the star board's twenty pictures and the
six faces of the card game. A cut picture is a list of (polygon, colour) in a 0..1 square.
"""
import math

from svgkit import oval_points, shade, star_corners


def _band(y0, y1, colour):
    return ([(0, y0), (1, y0), (1, y1), (0, y1)], colour)


def _hill(points, colour):
    return (points + [(1, 1), (0, 1)], colour)


def _tri(cx, base, w, h, colour):
    return ([(cx - w / 2, base), (cx, base - h), (cx + w / 2, base)], colour)


def _rect(x, y, w, h, colour):
    return ([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], colour)


def _sky(colours, step):
    """Bands of sky from the top, each `step` high (overlapping a little)."""
    return [_band(i * step, (i + 1) * step + 0.001, c) for i, c in enumerate(colours)]


def _day():
    pic = _sky(["#8fd0f0", "#9dd6f0", "#acdcf0", "#bde3ef", "#cfe9ec"], 0.11)
    pic.append((oval_points(0.76, 0.2, 0.15, 40), "#fff1a8"))
    pic.append((oval_points(0.76, 0.2, 0.11, 40), "#f9c93c"))
    for cx, cy, r in ((0.22, 0.16, 0.07), (0.3, 0.13, 0.08), (0.38, 0.17, 0.06),
                      (0.5, 0.33, 0.05), (0.57, 0.31, 0.06)):
        pic.append((oval_points(cx, cy, r, 24), "#ffffff"))
    pic.append(_hill([(0, 0.5), (0.2, 0.42), (0.45, 0.5), (0.7, 0.4), (1, 0.47)], "#7fbf6a"))
    pic.append(_hill([(0, 0.62), (0.3, 0.56), (0.6, 0.64), (1, 0.57)], "#5ea653"))
    pic.append(_hill([(0, 0.8), (0.5, 0.74), (1, 0.82)], "#4b8f45"))
    # the house
    pic.append(_rect(0.18, 0.5, 0.26, 0.2, "#f2e3c6"))
    pic.append(([(0.14, 0.51), (0.31, 0.36), (0.48, 0.51)], "#c0473a"))
    pic.append(_rect(0.27, 0.58, 0.07, 0.12, "#7a4a2e"))
    pic.append(_rect(0.2, 0.54, 0.05, 0.05, "#6fb3d8"))
    pic.append(_rect(0.37, 0.54, 0.05, 0.05, "#6fb3d8"))
    pic.append(_rect(0.38, 0.38, 0.04, 0.08, "#8a5a44"))
    # the path down to the front
    pic.append(([(0.29, 0.7), (0.33, 0.7), (0.62, 1), (0.44, 1)], "#d9c08c"))
    # the tree
    pic.append(_rect(0.78, 0.55, 0.04, 0.2, "#7a4a2e"))
    pic.append((oval_points(0.8, 0.5, 0.12, 30), "#3f8a3a"))
    pic.append((oval_points(0.77, 0.46, 0.06, 20), "#5aa64e"))
    # flowers in the grass
    for cx, cy, c in ((0.1, 0.88, "#f06292"), (0.2, 0.93, "#ffd54f"), (0.75, 0.9, "#f06292"),
                      (0.88, 0.86, "#ffd54f"), (0.66, 0.8, "#ffffff")):
        pic.append((oval_points(cx, cy, 0.022, 10), c))
    return pic


def _night():
    pic = _sky(["#14203f", "#1a2a50", "#22365f", "#2b426d", "#36507a"], 0.1)
    pic.append((oval_points(0.26, 0.2, 0.13, 40), "#fdf3c8"))
    pic.append((oval_points(0.22, 0.17, 0.03, 16), "#e6d9a4"))
    pic.append((oval_points(0.3, 0.25, 0.025, 16), "#e6d9a4"))
    for cx, cy, r in ((0.6, 0.1, 0.03), (0.78, 0.2, 0.025), (0.9, 0.08, 0.03), (0.5, 0.28, 0.02),
                      (0.1, 0.4, 0.02), (0.7, 0.36, 0.02)):
        pic.append((star_corners(cx, cy, r), "#ffe27a"))
    pic.append(_hill([(0, 0.52), (0.15, 0.4), (0.3, 0.5), (0.55, 0.3), (0.75, 0.48), (0.88, 0.4),
                      (1, 0.5)], "#4a5d80"))
    pic.append(([(0.55, 0.3), (0.6, 0.35), (0.5, 0.36)], "#e8eef5"))
    pic.append(_hill([(0, 0.58), (1, 0.58)], "#2f5f86"))  # the lake
    pic.append(_band(0.66, 0.67, "#4d82ad"))
    pic.append(_band(0.74, 0.75, "#4d82ad"))
    pic.append(([(0.2, 0.62), (0.32, 0.62), (0.3, 0.9), (0.22, 0.9)], "#f6e8a8"))  # moon path
    # the boat with its sail
    pic.append(([(0.5, 0.7), (0.76, 0.7), (0.71, 0.77), (0.55, 0.77)], "#b5553a"))
    pic.append(([(0.62, 0.44), (0.62, 0.69), (0.74, 0.69)], "#f2efe6"))
    pic.append(([(0.6, 0.5), (0.6, 0.69), (0.52, 0.69)], "#d9d3c2"))
    pic.append(_rect(0.612, 0.42, 0.012, 0.28, "#5a3a28"))
    # the shore and pines
    pic.append(_hill([(0, 0.84), (0.35, 0.88), (0.7, 0.86), (1, 0.82)], "#22402f"))
    for cx, base, h in ((0.08, 0.86, 0.3), (0.16, 0.87, 0.22), (0.88, 0.84, 0.32),
                        (0.95, 0.83, 0.24)):
        pic.append(_tri(cx, base, 0.1, h, "#2d5a3c"))
    pic.append((oval_points(0.45, 0.93, 0.03, 12), "#f0c040"))  # a lantern on the shore
    return pic


BOX_PICTURE = _day()
PIPE_PICTURE = _night()

# ---------------------------------------------------------------------------- star board

STAR_COLOURS = ["#e74c3c", "#f1c40f", "#27ae60", "#3498db"]


def star_picture(p, f, r=20):
    """Picture f (1..20) of the star board: one of five shapes in one of four colours."""
    shape = (f - 1) % 5
    col = STAR_COLOURS[(f - 1) // 5]
    dark = shade(col, -0.45)
    if shape == 0:
        p.circle(0, 0, r * 0.85, col, ol=dark)
    elif shape == 1:
        p.rect(-r * 0.75, -r * 0.75, r * 1.5, r * 1.5, col, 3, ol=dark)
    elif shape == 2:
        p.poly([(0, -r * 0.95), (r * 0.9, r * 0.7), (-r * 0.9, r * 0.7)], col, ol=dark)
    elif shape == 3:
        p.poly([(0, -r), (r * 0.8, 0), (0, r), (-r * 0.8, 0)], col, ol=dark)
    else:
        p.star(0, 0, r, col, ol=dark)


# ---------------------------------------------------------------------------- card faces

def card_face(p, f):
    """Face f (2..7) of the card game; frame 1 is the back."""
    if f == 2:  # sun
        for i in range(8):
            a = math.radians(45 * i)
            p.line(14 * math.cos(a), 14 * math.sin(a), 24 * math.cos(a), 24 * math.sin(a),
                   "#e67e22", 4)
        p.circle(0, 0, 13, "#f9c93c", ol=True)
    elif f == 3:  # moon
        p.circle(0, 0, 20, "#f3e9b5", ol="#a89c5c")
        p.circle(9, -6, 17, "#fbf7ee")
    elif f == 4:  # star
        p.star(0, 0, 23, "#3498db", ol=True)
    elif f == 5:  # leaf
        p.path("M0,-24 C22,-14 22,14 0,24 C-22,14 -22,-14 0,-24 Z", "#27ae60", "#145a32", 2)
        p.line(0, -20, 0, 26, "#145a32", 2)
    elif f == 6:  # flame
        p.path("M0,-26 C14,-8 20,6 12,18 C6,26 -6,26 -12,18 C-20,6 -8,-4 0,-26 Z", "#e74c3c",
               "#922b21", 2)
        p.path("M0,-4 C7,6 8,12 4,17 C1,20 -3,20 -5,17 C-8,11 -4,5 0,-4 Z", "#f9c93c")
    else:  # wave
        for dy, c in ((-8, "#48c9b0"), (6, "#17a589")):
            p.path(f"M-24,{dy} q6,-10 12,0 t12,0 t12,0 t12,0", None, c, 6)
