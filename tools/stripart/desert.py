"""The desert look: a hazy sky with a pale sun, rose mesas far away, dunes with tall
cacti, and barrel cacti, prickly pears and sandstone near by."""
from shapes import bush, rock
from stripkit import H, Strip, circle, land, num, polygon, sky, stroke, wave_line

LOOK = "desert"
MESA = {"fill": "#e6b79c", "light": "#f3d3bd", "shade": "#d6a486", "band": "#dcab90", "ink": "#c08c74"}
CACTUS = ("#6fae68", "#a2d690", "#4f8c50", "#34603c")
NEAR_CACTUS = ("#5a9e58", "#8fcc80", "#3f7c44", "#24492c")
SANDSTONE = ("#d8ad7c", "#f0cfa0", "#b48656", "#6e4a2a")
SCRUB = ("#a9a35a", "#cfc98a", "#86803e", "#4f4a22")


def desert_sky():
    strip = sky(LOOK, "a hazy sky, warm towards the sand, and a pale sun",
                [(0, "#8ccfe8"), (0.55, "#d6ecdf"), (0.8, "#ffe8b4"), (1, "#ffdc9c")])
    for r, opacity in [(104, 0.14), (80, 0.24)]:
        strip.add(circle(330, 180, r, "#fff6d8", ' fill-opacity="%s"' % opacity))
    strip.add(circle(330, 180, 54, "#fff8e0"))
    return strip


def mesa(strip, x, base, top, width, step):
    """A flat-topped hill of layered rock: cliffs leaning out a little towards the foot,
    a ledge `step` units below the top, bands of rock across it."""
    half = width / 2
    ledge = top + step
    left = [(x - half - 40, base), (x - half - 8, ledge + 18), (x - half + 10, ledge), (x - half * 0.62, ledge - 2),
            (x - half * 0.58, top + 8), (x - half * 0.5, top)]
    right = [(x + half * 0.45, top), (x + half * 0.55, top + 8), (x + half * 0.6, ledge - 2), (x + half - 6, ledge),
             (x + half + 10, ledge + 18), (x + half + 46, base)]
    outline = left + right
    strip.add(polygon(outline, MESA["fill"]))
    for y0, y1 in [(ledge + 40, ledge + 58), (ledge + 92, ledge + 104)]:
        if y1 < base:
            strip.add(polygon(band_between(outline, y0, y1), MESA["band"]))
    strip.add(polygon([(x + half * 0.45, top + 2), (x + half * 0.55, top + 8), (x + half * 0.6, ledge - 2),
                       (x + half - 6, ledge), (x + half + 10, ledge + 18), (x + half + 46, base),
                       (x + half * 0.62, base), (x + half * 0.5, ledge + 30), (x + half * 0.35, top + 20)], MESA["shade"]))
    strip.add('<path d="M%s %s L%s %s M%s %s L%s %s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
              % tuple([num(v) for v in (x - half * 0.42, top + 6, x + half * 0.3, top + 6,
                                        x - half + 16, ledge + 6, x - half * 0.66, ledge + 6)] + [MESA["light"]]))
    strip.add(polygon(outline, "none", stroke(MESA["ink"], 3)))


def band_between(outline, y0, y1):
    """The part of a hill between heights y0 and y1, as a polygon, for a hill whose
    outline climbs from its left foot to its top and falls to its right foot."""
    def crossing(points, y):
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            if (ay - y) * (by - y) <= 0 and ay != by:
                return ax + (bx - ax) * (y - ay) / (by - ay)
        return points[0][0]
    peak = min(range(len(outline)), key=lambda i: outline[i][1])
    rising, falling = outline[:peak + 1], outline[peak:]
    return [(crossing(rising, y0), y0), (crossing(falling, y0), y0), (crossing(falling, y1), y1), (crossing(rising, y1), y1)]


def far():
    strip = Strip(LOOK, "far", "rose mesas and low dunes in the haze; tiles left to right")
    for x, top, width, step in [(150, 400, 300, 46), (560, 440, 200, 30), (880, 370, 340, 56), (1190, 450, 160, 26)]:
        strip.wrapped(x, width / 2 + 50, lambda x, top=top, width=width, step=step: mesa(strip, x, 620, top, width, step))
    dunes = wave_line(566, [(2, 10, 1.2), (5, 8, 0.2), (7, 4, 2.4)])
    land(strip, dunes, "#f1d4aa", "#d9b488", highlight="#fbe9cc")
    return strip


def saguaro(strip, x, base, height, colours, arms):
    """A tall cactus with rounded arms: `arms` are (side, height along the trunk, reach up)."""
    fill, light, shade, ink = colours
    trunk = height * 0.16
    parts = []
    for side, at, reach in arms:
        y = base - height * at
        ax = x + side * (trunk * 0.5 + 16)
        parts.append('<path d="M%s %s L%s %s L%s %s" fill="none" stroke="%%s" stroke-width="%%s" stroke-linecap="round" '
                     'stroke-linejoin="round"/>' % (num(x), num(y), num(ax), num(y), num(ax), num(y - reach)))
    for part in parts:
        strip.add(part % (ink, num(trunk * 0.72 + 6)))
    strip.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s/>'
              % (num(x - trunk / 2), num(base - height), num(trunk), num(height + 20), num(trunk / 2), fill, stroke(ink, 3)))
    for part in parts:
        strip.add(part % (fill, num(trunk * 0.72)))
    strip.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
              % (num(x + trunk * 0.08), num(base - height + 6), num(trunk * 0.36), num(height + 10), num(trunk * 0.18), shade))
    strip.add('<path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
              % (num(x - trunk * 0.22), num(base - height + 12), num(x - trunk * 0.22), num(base - 6), light))


def middle():
    strip = Strip(LOOK, "middle", "dunes with tall cacti; tiles left to right")
    dunes = wave_line(540, [(2, 22, 2.2), (3, 16, 0.5), (6, 7, 1.4)])
    heights = dict(dunes)
    ground = lambda x: heights[min(heights, key=lambda h: abs(h - x))]
    cacti = [(130, 120, [(-1, 0.55, 34), (1, 0.4, 26)]), (470, 90, [(1, 0.5, 24)]),
             (760, 140, [(-1, 0.45, 40), (1, 0.62, 28)]), (1100, 104, [(-1, 0.5, 30)])]
    for x, height, arms in cacti:
        strip.wrapped(x, 60, lambda x, height=height, arms=arms: saguaro(strip, x, ground(x) + 16, height, CACTUS, arms))
    fill = strip.vertical_gradient("midSand", 470, H, [(0, "#ecc08e"), (1, "#d69c68")])
    land(strip, dunes, fill, "#b98a5a", highlight="#fbe2bc")
    for x, width, height in [(300, 56, 26), (930, 70, 30)]:
        strip.wrapped(x, width, lambda x, width=width, height=height: rock(
            strip, x, ground(x) + 12, width, height, ("#e2b98c", "#f6dcb8", "#c49468", "#9c7048")))
    return strip


def barrel(strip, x, base, size, colours, flower):
    """A round barrel cactus with ribs and a flower on top."""
    fill, light, shade, ink = colours
    w, h = 34 * size, 46 * size
    body = ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%%s"%%s/>' % (num(x), num(base - h * 0.6), num(w), num(h)))
    strip.add(body % (fill, ""))
    strip.add('<path d="M%s %s A%s %s 0 0 1 %s %s L%s %s Z" fill="%s"/>'
              % (num(x + w * 0.2), num(base - h * 1.58), num(w), num(h), num(x + w), num(base - h * 0.6),
                 num(x + w * 0.35), num(base - h * 0.6), shade))
    for dx in (-0.5, 0, 0.5):
        strip.add('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>'
                  % (num(x + dx * w * 0.6), num(base - h * 1.5), num(x + dx * w * 1.4), num(base - h * 0.6),
                     num(x + dx * w * 0.7), num(base + h * 0.2), ink))
    strip.add('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
              % (num(x - w * 0.62), num(base - h * 1.1), num(x - w * 0.85), num(base - h * 0.7), num(x - w * 0.7),
                 num(base - h * 0.3), light))
    strip.add(body % ("none", stroke(ink, 3)))
    for angle in range(0, 360, 72):
        import math
        px, py = x + 7 * size * math.cos(math.radians(angle)), base - h * 1.58 + 7 * size * math.sin(math.radians(angle))
        strip.add(circle(px, py, 6 * size, flower, stroke(ink, 2)))
    strip.add(circle(x, base - h * 1.58, 4 * size, "#ffe68c"))


def prickly_pear(strip, x, base, size, colours):
    """Flat round pads of a cactus growing out of each other."""
    fill, light, shade, ink = colours
    pads = [(0, -40, 26, 40, 0), (-30, -86, 20, 30, -20), (28, -94, 22, 32, 16)]
    for dx, dy, rx, ry, tilt in pads:
        cx, cy = x + dx * size, base + dy * size
        pad = ('<ellipse cx="0" cy="0" rx="%s" ry="%s" fill="%%s"%%s/>' % (num(rx * size), num(ry * size)))
        strip.add('<g transform="translate(%s %s) rotate(%s)">' % (num(cx), num(cy), tilt))
        strip.add("  " + pad % (fill, ""))
        strip.add('  <path d="M%s %s A%s %s 0 0 1 %s %s Z" fill="%s"/>'
                  % (num(rx * size * 0.3), num(-ry * size * 0.95), num(rx * size), num(ry * size), num(rx * size * 0.3),
                     num(ry * size * 0.95), shade))
        strip.add('  <ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>'
                  % (num(-rx * size * 0.4), num(-ry * size * 0.4), num(rx * size * 0.22), num(ry * size * 0.2), light))
        strip.add("  " + pad % ("none", stroke(ink, 3)))
        strip.add("</g>")


def near():
    strip = Strip(LOOK, "near", "dry scrub, barrel cacti, prickly pears and stones rising from below; tiles left to right")
    for x, size in [(80, 0.85), (700, 1.0), (1020, 0.8)]:
        strip.wrapped(x, 100 * size, lambda x, size=size: bush(strip, x, 700, size, SCRUB))
    for x, width, height in [(250, 90, 40), (780, 70, 34)]:
        strip.wrapped(x, width / 2 + 4, lambda x, width=width, height=height: rock(strip, x, 728, width, height, SANDSTONE))
    for x, size in [(330, 1.1), (880, 0.9)]:
        strip.wrapped(x, 80 * size, lambda x, size=size: prickly_pear(strip, x, 740, size, NEAR_CACTUS))
    for x, size, flower in [(170, 0.9, "#ff9fc0"), (560, 1.1, "#ffd86b"), (1180, 1.0, "#ff9fc0")]:
        strip.wrapped(x, 40 * size, lambda x, size=size, flower=flower: barrel(strip, x, 716, size, NEAR_CACTUS, flower))
    return strip


def strips():
    return [desert_sky(), far(), middle(), near()]
