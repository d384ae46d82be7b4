"""The volcanic look: a smoky sky lit red from below, far volcanoes with glowing craters
and lava running down them, nearer crags of dark rock with burnt trees and faint cracks
of fire, dark boulders near by. The only bright lava is far away: near the playfield the
fire is faint, so that nothing behind the level looks like lava that hurts."""
from shapes import mountain_faces, rock
from stripkit import H, W, Strip, circle, land, num, peak_line, polygon, sky, stroke, wave_height, wave_line

LOOK = "volcanic"
FAR = {"fill": "#4f2c33", "shade": "#442630", "light": "#6a3a3c", "ink": "#3c2129"}
LAVA, LAVA_CORE = "#e8702e", "#ffb45a"
CRAG = {"fill": "#3b2a30", "shade": "#31222a", "light": "#533a3e", "ink": "#261a20"}
TREE = "#241619"
NEAR = ("#30232a", "#463339", "#261a20", "#150d11")


def volcanic_sky():
    strip = sky(LOOK, "a smoky sky, lit red by the fires below",
                [(0, "#24121a"), (0.45, "#3c1c22"), (0.8, "#6a2c26"), (1, "#8c3c28")])
    for x, y, size in [(150, 110, 1.0), (520, 60, 0.8), (860, 140, 1.2), (1140, 80, 0.7)]:
        strip.wrapped(x, 150 * size, lambda x, y=y, size=size: ash_cloud(strip, x, y, size))
    return strip


def ash_cloud(strip, x, y, size):
    """A long low cloud of ash: flat puffs, a little lighter on top."""
    for dx, dy, rx, ry in [(-80, 8, 70, 22), (-10, -6, 90, 28), (70, 6, 76, 22)]:
        strip.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#4a262c" fill-opacity="0.55"/>'
                  % (num(x + dx * size), num(y + dy * size), num(rx * size), num(ry * size)))
    strip.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#5a3034" fill-opacity="0.35"/>'
              % (num(x - 10 * size), num(y - 14 * size), num(70 * size), num(12 * size)))


def volcano(strip, x, top, rim, base, foot):
    """A cone of rock from `base` up to a crater `rim` units either side of x at `top`,
    `foot` units either side at its base; the crater glows and lava runs down its face."""
    left, right = x - foot, x + foot
    d = ("M%s %s Q%s %s %s %s L%s %s L%s %s L%s %s Q%s %s %s %s Z"
         % tuple(num(v) for v in (left, base, x - rim * 1.5, top + (base - top) * 0.3, x - rim, top,
                                  x - rim * 0.4, top + 12, x + rim * 0.5, top + 10, x + rim, top,
                                  x + rim * 1.5, top + (base - top) * 0.3, right, base)))
    strip.add('<path d="%s" fill="%s"/>' % (d, FAR["fill"]))
    strip.add('<path d="M%s %s L%s %s Q%s %s %s %s Z" fill="%s"/>'
              % tuple([num(v) for v in (x + rim * 0.3, base, x + rim, top, x + rim * 1.5, top + (base - top) * 0.3,
                                        right, base)] + [FAR["shade"]]))
    strip.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" fill-opacity="0.2"/>'
              % (num(x), num(top + 4), num(rim * 1.25), num(rim * 0.5), LAVA))
    strip.add('<path d="M%s %s L%s %s L%s %s L%s %s Z" fill="%s" fill-opacity="0.8"/>'
              % tuple([num(v) for v in (x - rim * 0.9, top + 2, x - rim * 0.4, top + 12, x + rim * 0.5, top + 10,
                                        x + rim * 0.9, top + 2)] + [LAVA]))
    for dx, length, bend in [(-0.3, 0.55, -18), (0.35, 0.35, 14)]:
        sx = x + rim * dx
        strip.add('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="7" stroke-opacity="0.55" '
                  'stroke-linecap="round"/>' % (num(sx), num(top + 8), num(sx + bend), num(top + (base - top) * length * 0.5),
                                               num(sx + bend * 2.2), num(top + (base - top) * length), LAVA))
        strip.add('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="2.5" stroke-opacity="0.6" '
                  'stroke-linecap="round"/>' % (num(sx), num(top + 8), num(sx + bend), num(top + (base - top) * length * 0.5),
                                               num(sx + bend * 2.2), num(top + (base - top) * length * 0.85), LAVA_CORE))
    strip.add('<path d="%s" fill="none"%s/>' % (d, stroke(FAR["ink"], 3)))


# Smoke from the crater up, each puff nearer the sky's colour: opaque, as a strip's
# see-through pixels are the ones that cost when it is drawn.
SMOKE = ["#4a2a32", "#472830", "#43262e", "#3f242c", "#3b222a", "#372028", "#331e26"]


def smoke(strip, x, top):
    """Smoke rising from a crater and drifting to the right as it spreads."""
    for i, colour in reversed(list(enumerate(SMOKE))):
        r = 20 + i * 11
        drift = 6 * i + 3.2 * i * i
        strip.add(circle(x + drift, top - 28 - i * 38, r, colour))


def far():
    strip = Strip(LOOK, "far", "volcanoes with glowing craters and lava, smoke over the biggest; tiles left to right")
    smoke(strip, 330, 250)
    for x, top, rim, foot in [(40, 380, 34, 260), (330, 250, 48, 380), (700, 400, 30, 240), (1000, 310, 40, 330)]:
        strip.wrapped(x, foot, lambda x, top=top, rim=rim, foot=foot: volcano(strip, x, top, rim, 600, foot))
    ridge = wave_line(560, [(2, 12, 0.7), (5, 8, 2.4), (9, 4, 1.1)])
    land(strip, ridge, FAR["fill"], FAR["ink"], highlight=FAR["light"], highlight_opacity=0.7)
    return strip


def burnt_tree(strip, x, base, height, lean):
    """A dead tree burnt black: a leaning trunk and a few bare branches."""
    top = (x + lean, base - height)
    strip.add('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
              % (num(x), num(base + 10), num(x + lean * 0.2), num(base - height * 0.5), num(top[0]), num(top[1]), TREE,
                 num(height * 0.09)))
    for at, side, reach, rise in [(0.55, -1, 0.3, 0.22), (0.7, 1, 0.26, 0.2), (0.85, -1, 0.18, 0.14)]:
        sx, sy = x + lean * at, base - height * at
        strip.add('<path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                  % (num(sx), num(sy), num(sx + side * height * reach), num(sy - height * rise), TREE,
                     num(height * 0.045)))


def crack(strip, points):
    """A faint crack of fire in the rock."""
    d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in points)
    strip.add('<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-opacity="0.22" stroke-linecap="round" '
              'stroke-linejoin="round"/>' % (d, LAVA))
    strip.add('<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.35" stroke-linecap="round" '
              'stroke-linejoin="round"/>' % (d, LAVA_CORE))


def middle():
    strip = Strip(LOOK, "middle", "crags of dark rock with burnt trees and faint cracks of fire; tiles left to right")
    peaks = [(60, 420, 0.9), (170, 470, 1.4), (330, 390, 1.0), (450, 465, 1.3), (600, 430, 0.8), (760, 385, 1.1),
             (880, 470, 1.5), (1010, 410, 0.9), (1160, 450, 1.2)]
    line, height_of = peak_line(peaks, roundness=6.0)
    for x, height, lean in [(230, 110, 10), (640, 90, -8), (1070, 120, 12)]:
        strip.wrapped(x, 40, lambda x, height=height, lean=lean: burnt_tree(strip, x, height_of(x) + 8, height, lean))
    land(strip, line, CRAG["fill"], None, curved=False)
    mountain_faces(strip, peaks, height_of, CRAG["shade"])
    for x0, y0 in [(90, 470), (560, 450), (960, 480)]:
        strip.wrapped(x0, 60, lambda x, y0=y0: crack(strip, [(x, y0), (x + 14, y0 + 22), (x + 6, y0 + 40),
                                                            (x + 22, y0 + 66), (x + 16, y0 + 90)]))
    strip.add('<path d="M%s" fill="none"%s/>' % (" L".join("%s %s" % (num(x), num(y)) for x, y in line),
                                                   stroke(CRAG["ink"], 3)))
    floor = wave_line(572, [(3, 10, 1.3), (4, 7, 0.2), (8, 4, 2.2)])
    fill = strip.vertical_gradient("cragFoot", 540, H, [(0, CRAG["fill"]), (1, "#2c1f25")])
    land(strip, floor, fill, CRAG["ink"], highlight=CRAG["light"], highlight_opacity=0.7)
    return strip


def near():
    strip = Strip(LOOK, "near", "dark boulders and burnt stumps rising from below; tiles left to right")
    # Everything goes on below the view: seen down a pit, nothing stands on a floor there.
    for x, width, height in [(90, 170, 180), (420, 130, 162), (700, 200, 190), (1040, 150, 170)]:
        strip.wrapped(x, width / 2 + 4, lambda x, width=width, height=height: rock(strip, x, 740, width, height, NEAR))
    for x, height in [(260, 200), (880, 180)]:
        strip.wrapped(x, 50, lambda x, height=height: burnt_tree(strip, x, 730, height, 6))
    return strip


def strips():
    return [volcanic_sky(), far(), middle(), near()]
