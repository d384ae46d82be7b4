"""Drawing helpers for the background strips: a strip file, periodic skylines and the
shapes the looks share.

A strip is 1280 x 720 units and tiles left to right. Everything here keeps that true:
skylines are sums of waves whose periods divide the strip's width, and a shape placed near
an edge is written a second time one strip width to the other side (`Strip.wrapped`).
"""
import math
import os
import re

W, H = 1280, 720
# Where the top of a level's ground crosses a strip: the strips' bottom is on the map's
# bottom, and the ground is its two lowest rows, 128 units, with the view 48 units short
# of the map's 768. Seen down a pit, whatever a strip has below this line stands in the pit.
GROUND = 592
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BG = os.path.join(ROOT, "assets", "sprites", "bg")


def num(value):
    text = "%.1f" % value
    return "0" if text in ("0.0", "-0.0") else text[:-2] if text.endswith(".0") else text


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


class Strip:
    """One SVG file of a look: defs, then shapes in drawing order."""

    def __init__(self, look, name, what):
        self.look, self.name, self.what = look, name, what
        self.defs, self.body = [], []
        self.haze = None

    def recede(self, haze, start=GROUND - 72, end=GROUND + 40, amount=0.8):
        """From `start` down to `end` (units) every colour of the strip fades `amount` of
        the way towards `haze` (the look's air at the ground's height) and stays so below:
        where the strip crosses the ground line it is dim, hazy and low in contrast, so
        that nothing seen down a pit reads as footing or as a hazard. It only recolours,
        so what the strip costs a frame stays the same. Colours given as gradients are
        left as they are."""
        self.haze = (haze, start, end, amount)

    def add(self, element):
        self.body.append("  " + element)

    def vertical_gradient(self, gid, y1, y2, stops):
        """A gradient from `y1` to `y2` (units); `stops` are (offset, colour[, opacity])."""
        lines = ['    <linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">'
                 % (gid, num(y1), num(y2))]
        for stop in stops:
            opacity = ' stop-opacity="%s"' % stop[2] if len(stop) > 2 else ""
            lines.append('      <stop offset="%s" stop-color="%s"%s/>' % (stop[0], stop[1], opacity))
        lines.append("    </linearGradient>")
        self.defs.append("\n".join(lines))
        return "url(#%s)" % gid

    def wrapped(self, x, half_width, draw):
        """Calls draw(x) for a shape centred at `x`, and again one strip width away when
        the shape, `half_width` either side of x, crosses an edge of the strip."""
        draw(x)
        if x - half_width < 0:
            draw(x + W)
        if x + half_width > W:
            draw(x - W)

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (W, H, W, H)
        label = "" if self.name == "sky" else ", %s strip" % self.name
        head += "  <!-- %s look%s: %s -->\n" % (self.look, label, self.what)
        body, defs = self.body, list(self.defs)
        if self.haze:
            body, receding = receded(body, *self.haze)
            defs += receding
        defs = "  <defs>\n%s\n  </defs>\n" % "\n".join(defs) if defs else ""
        return head + defs + "\n".join(body) + "\n</svg>\n"

    def write(self):
        folder = os.path.join(BG, self.look)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, self.name + ".svg"), "w") as f:
            f.write(self.text())


def mix(colour, other, amount):
    """`colour` moved `amount` (0..1) of the way towards `other`, both #rrggbb."""
    a, b = (tuple(int(c[i:i + 2], 16) for i in (1, 3, 5)) for c in (colour, other))
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * amount) for x, y in zip(a, b))


PAINT = re.compile(r'\b(fill|stroke)="(#[0-9a-fA-F]{6})"')
SHIFT = re.compile(r'<g transform="translate\([-\d.]+[ ,]+([-\d.]+)\)')


def receded(body, haze, start, end, amount):
    """The elements of `body` with every plain colour painted as a gradient from itself at
    `start` to itself mixed with `haze` at `end`, and the gradients' definitions. Gradient
    coordinates are those of the element, so inside a group moved down by `translate` the
    gradient is moved up as much (a group's small tilt is left out). Translucent elements
    keep their colour."""
    defs, made, lines, shift = [], set(), [], 0.0
    for line in body:
        moved = SHIFT.search(line)
        if moved:
            shift = float(moved.group(1))
        elif line.strip() == "</g>":
            shift = 0.0
        def paint(match, shift=shift):
            colour = match.group(2).lower()
            gid = "recede%s%s" % (colour[1:], ("_" + num(shift).replace("-", "m").replace(".", "p")) if shift else "")
            if gid not in made:
                made.add(gid)
                defs.append('    <linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">\n'
                            '      <stop offset="0" stop-color="%s"/>\n      <stop offset="1" stop-color="%s"/>\n'
                            '    </linearGradient>' % (gid, num(start - shift), num(end - shift), colour,
                                                      mix(colour, haze, amount)))
            return '%s="url(#%s)"' % (match.group(1), gid)
        # The game's reader drops the opacity of a gradient paint: a faint glow would be solid.
        lines.append(line if "opacity=" in line else PAINT.sub(paint, line))
    return lines, defs


def sky(look, what, stops):
    """The look's sky: one gradient from top to bottom over the whole strip."""
    strip = Strip(look, "sky", what)
    fill = strip.vertical_gradient("sky", 0, H, stops)
    strip.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, fill))
    return strip


# --- skylines ---------------------------------------------------------------------------

def wave_height(x, base, waves):
    """`base` plus waves (k, amplitude, phase): k whole waves across the strip each."""
    return base + sum(a * math.sin(2 * math.pi * k * x / W + p) for k, a, p in waves)


def wave_line(base, waves, step=16, margin=48):
    """Points of a wavy skyline from a little left of the strip to a little right of it."""
    return [(x, wave_height(x, base, waves)) for x in range(-margin, W + margin + 1, step)]


def peak_line(peaks, step=8, margin=48, roundness=14.0):
    """A skyline of mountains: each peak (x, top, slope) rises to `top` with `slope` units
    down per unit across, its tip rounded over about `roundness` units. Where mountains
    overlap the taller one shows; every peak is repeated a strip width either side."""
    def height(x):
        best = H + 40.0
        for px, top, slope in peaks:
            for shift in (-W, 0, W):
                dx = x - (px + shift)
                best = min(best, top + slope * (math.sqrt(dx * dx + roundness * roundness) - roundness))
        return best
    return [(x, height(x)) for x in range(-margin, W + margin + 1, step)], height


def smooth(points):
    """A path through the points in cubic curves (no move-to)."""
    parts = []
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        parts.append("C%s %s %s %s %s %s" % tuple(num(v) for v in (c1 + c2 + p2)))
    return " ".join(parts)


def line_path(points, curved):
    start = "M%s %s " % (num(points[0][0]), num(points[0][1]))
    if curved:
        return start + smooth(points)
    return start + " ".join("L%s %s" % (num(x), num(y)) for x, y in points[1:])


def land(strip, points, fill, outline, highlight=None, curved=True, width=3, bottom=H + 10,
         highlight_width=6, highlight_drop=6, highlight_opacity=1.0):
    """Ground under a skyline: the fill down to `bottom`, a lit rim just under the top
    and the outline along the top, drawn last."""
    top = line_path(points, curved)
    strip.add('<path d="%s L%s %s L%s %s Z" fill="%s"/>'
              % (top, num(points[-1][0]), num(bottom), num(points[0][0]), num(bottom), fill))
    if highlight:
        lowered = [(x, y + highlight_drop) for x, y in points]
        opacity = ' stroke-opacity="%s"' % highlight_opacity if highlight_opacity < 1 else ""
        strip.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s"%s stroke-linecap="round"/>'
                  % (line_path(lowered, curved), highlight, highlight_width, opacity))
    if outline:
        strip.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                  % (top, outline, width))


def bands(strip, height_of, x0, x1, y_from, y_to, fill, opacity=1.0, step=8):
    """The part of the land under the skyline `height_of` between heights y_from and y_to
    (y_to below y_from), from x0 to x1: a cap of snow, a layer of rock."""
    top = [(x, max(height_of(x), y_from)) for x in frange(x0, x1, step)]
    low = [(x, y_to) for x in frange(x1, x0, -step)]
    inside = [(x, y) for x, y in top if y < y_to]
    if not inside:
        return
    outline = top + low
    opacity_attr = ' fill-opacity="%s"' % opacity if opacity < 1 else ""
    strip.add('<polygon points="%s" fill="%s"%s/>' % (pts(outline), fill, opacity_attr))


def frange(a, b, step):
    values, x = [], a
    while (x <= b) if step > 0 else (x >= b):
        values.append(x)
        x += step
    if values[-1] != b:
        values.append(b)
    return values


# --- shapes the looks share -------------------------------------------------------------

def circle(x, y, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (num(x), num(y), num(r), fill, extra)


def polygon(points, fill, extra=""):
    return '<polygon points="%s" fill="%s"%s/>' % (pts(points), fill, extra)


def path(d, fill, extra=""):
    return '<path d="%s" fill="%s"%s/>' % (d, fill, extra)


def stroke(colour, width, extra=""):
    return ' stroke="%s" stroke-width="%s" stroke-linejoin="round"%s' % (colour, num(width), extra)
