"""The underground look, in a cave: the dark depths, far walls with stalactites and
columns, nearer rock with violet crystals grown into it, stalagmites and boulders near by.
The rock is violet-grey and darker than the slate-blue ground, so that the ground reads
as the place to stand; the crystals are large, dull and set in rock, unlike the gems."""
from shapes import crystal, rock
from stripkit import H, W, Strip, circle, land, num, polygon, sky, stroke, wave_height, wave_line

LOOK = "underground"
FAR = {"fill": "#2a283e", "light": "#34324b", "ink": "#232136"}
MIDDLE = ("#373249", "#48425e", "#2d293f", "#231f33")
CRYSTAL = ("#574c86", "#8175b4", "#463d70", "#2a2444")
NEAR = ("#2b2739", "#3d3751", "#221e2f", "#16131e")


DEPTHS = [(0, "#121119"), (0.55, "#1a1826"), (1, "#221f33")]  # the dark of the cave, top to bottom


def underground_sky():
    return sky(LOOK, "the dark of the cave's depths", DEPTHS)


def spike_path(points, tip, blunt):
    """A closed path through `points` (the spike's outline, its tip at index `tip`) whose
    tip is rounded over about `blunt` units, so that no rock reads as a spike that hurts."""
    (ax, ay), (tx, ty), (bx, by) = points[tip - 1], points[tip], points[tip + 1]
    def towards(px, py):
        length = ((px - tx) ** 2 + (py - ty) ** 2) ** 0.5
        return tx + (px - tx) * blunt / length, ty + (py - ty) * blunt / length
    before, after = towards(ax, ay), towards(bx, by)
    d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in points[:tip] + [before])
    d += " Q%s %s %s %s L" % (num(tx), num(ty), num(after[0]), num(after[1]))
    return d + " L".join("%s %s" % (num(x), num(y)) for x, y in points[tip + 1:]) + " Z"


def spike(strip, body, shade_side, tip, light_line, colours, blunt):
    """A rock spike: its body, the shaded side, a lit line, the outline where it has one."""
    fill, light, shade, ink = colours
    strip.add('<path d="%s" fill="%s"/>' % (spike_path(body, tip, blunt), fill))
    strip.add('<path d="%s" fill="%s"/>' % (spike_path(shade_side, 2, blunt), shade))
    (x0, y0), (x1, y1) = light_line
    strip.add('<path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
              % (num(x0), num(y0), num(x1), num(y1), light))
    if ink:
        strip.add('<path d="%s" fill="none"%s/>' % (spike_path(body, tip, blunt), stroke(ink, 2.5)))


def stalactite(strip, x, top, length, width, colours, lean=0.0):
    """A spike of rock hanging from `top`, `length` long, `width` across at its root;
    colours are (fill, highlight, shade, outline)."""
    half = width / 2
    tip = (x + lean, top + length)
    body = [(x - half, top - 6), (x - half * 0.55, top + length * 0.45), tip, (x + half * 0.6, top + length * 0.4),
            (x + half, top - 6)]
    shade_side = [(x + half * 0.1, top - 6), (x + half * 0.15, top + length * 0.5), tip,
                  (x + half * 0.6, top + length * 0.4), (x + half, top - 6)]
    light_line = ((x - half * 0.45, top + 6), (x - half * 0.3 + lean * 0.4, top + length * 0.55))
    spike(strip, body, shade_side, 2, light_line, colours, width * 0.08)


def stalagmite(strip, x, base, height, width, colours, lean=0.0, blunt=0.1):
    """A spike of rock rising from `base` (it goes on below it), `height` tall, its tip
    rounded over `blunt` of its width."""
    half = width / 2
    tip = (x + lean, base - height)
    body = [(x - half, base + 40), (x - half * 0.6, base - height * 0.4), tip, (x + half * 0.55, base - height * 0.45),
            (x + half, base + 40)]
    shade_side = [(x + half * 0.1, base + 40), (x + half * 0.12, base - height * 0.5), tip,
                  (x + half * 0.55, base - height * 0.45), (x + half, base + 40)]
    light_line = ((x - half * 0.4, base - 4), (x - half * 0.25 + lean * 0.4, base - height * 0.6))
    spike(strip, body, shade_side, 2, light_line, colours, width * blunt)


def column(strip, x, top, base, width, colours):
    """A column where a stalactite met a stalagmite: wide at both ends, a waist between."""
    fill, light, shade, ink = colours
    half, waist = width / 2, width * 0.22
    mid = (top + base) / 2
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
         % tuple(num(v) for v in (x - half, top - 10, x - half * 0.4, top + 60, x - waist, mid - 90, x - waist, mid,
                                  x - waist, mid + 90, x - half * 0.4, base - 60, x - half, base + 40,
                                  x + half, base + 40, x + half * 0.4, base - 60, x + waist, mid + 90, x + waist, mid,
                                  x + waist, mid - 90, x + half * 0.4, top + 60, x + half, top - 10)))
    strip.add('<path d="%s" fill="%s"/>' % (d, fill))
    strip.add('<path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
              % (num(x + waist * 0.5), num(top + 40), num(x + waist * 0.5), num(base - 40), shade, num(waist * 0.9)))
    strip.add('<path d="M%s %s C%s %s %s %s %s %s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
              % tuple([num(v) for v in (x - half * 0.55, top + 50, x - waist * 0.7, mid - 60, x - waist * 0.7, mid + 60,
                                        x - half * 0.55, base - 50)] + [light]))
    if ink:
        strip.add('<path d="%s" fill="none"%s/>' % (d, stroke(ink, 2.5)))


def ceiling(strip, base, waves, fill, outline):
    """The cave's roof: rock from above the strip down to a wavy edge about `base`."""
    edge = wave_line(base, waves)
    land(strip, [(x, y) for x, y in edge], fill, outline, bottom=-20)
    return lambda x: wave_height(x, base, waves)


def far():
    strip = Strip(LOOK, "far", "the far walls of the cave: a roof with stalactites, columns, mounds; tiles left to right")
    colours = (FAR["fill"], FAR["light"], "#262439", None)
    # Opaque all over, the depths painted in between the rocks: a strip without see-through
    # parts is copied without blending, which keeps a cave's frame as cheap as a green one.
    depths = strip.vertical_gradient("depths", 0, H, DEPTHS)
    strip.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, depths))
    roof = ceiling(strip, 60, [(2, 14, 0.3), (5, 8, 1.9), (9, 4, 0.8)], FAR["fill"], FAR["ink"])
    for x, length, width in [(60, 150, 60), (230, 90, 44), (350, 200, 70), (520, 120, 50), (700, 170, 64),
                             (860, 80, 40), (990, 210, 72), (1150, 110, 48)]:
        strip.wrapped(x, width / 2, lambda x, length=length, width=width: stalactite(
            strip, x, roof(x), length, width, colours))
    for x in (440, 1080):
        strip.wrapped(x, 70, lambda x: column(strip, x, roof(x), 560, 130, colours))
    floor = wave_line(520, [(2, 16, 1.1), (4, 10, 2.6), (7, 5, 0.4)])
    land(strip, floor, FAR["fill"], FAR["ink"], highlight=FAR["light"], highlight_opacity=0.8)
    for x, height, width in [(140, 110, 60), (300, 70, 44), (620, 130, 66), (800, 80, 48), (1220, 100, 56)]:
        strip.wrapped(x, width / 2, lambda x, height=height, width=width: stalagmite(
            strip, x, wave_height(x, 520, [(2, 16, 1.1), (4, 10, 2.6), (7, 5, 0.4)]) + 6, height, width, colours))
    return strip


def crystals(strip, x, base, size):
    """A cluster of crystals grown out of a rock, with the faint light they give."""
    for r, opacity in [(76, 0.07)]:
        strip.add(circle(x, base - 60 * size, r * size, "#8a7cc8", ' fill-opacity="%s"' % opacity))
    for dx, height, lean, width in [(-34, 90, -22, 18), (30, 100, 20, 19), (0, 150, 4, 24)]:
        crystal(strip, x + dx * size, base, height * size, lean * size, CRYSTAL, width=width * size)
    rock(strip, x, base + 18, 170 * size, 44 * size, MIDDLE, flat_top=True)


def middle():
    strip = Strip(LOOK, "middle", "rock with stalactites over violet crystals and stalagmites; tiles left to right")
    # The stalactites hang from a roof above the view: a roof's edge across the whole
    # strip would be blended all along it.
    for x, length, width in [(120, 250, 80), (400, 170, 62), (560, 110, 46), (820, 280, 86), (1080, 160, 60)]:
        strip.wrapped(x, width / 2, lambda x, length=length, width=width: stalactite(
            strip, x, -16, length, width, MIDDLE))
    floor_waves = [(2, 14, 0.2), (5, 9, 1.7), (6, 5, 3.0)]
    ground = lambda x: wave_height(x, 556, floor_waves)
    for x, size in [(300, 1.0), (960, 0.8)]:
        strip.wrapped(x, 110 * size, lambda x, size=size: crystals(strip, x, ground(x) + 4, size))
    fill = strip.vertical_gradient("midRock", 520, H, [(0, MIDDLE[0]), (1, "#2e2a40")])
    land(strip, wave_line(556, floor_waves), fill, MIDDLE[3], highlight=MIDDLE[1], highlight_opacity=0.7)
    for x, height, width in [(60, 120, 62), (560, 160, 70), (700, 90, 48), (1180, 140, 64)]:
        strip.wrapped(x, width / 2, lambda x, height=height, width=width: stalagmite(
            strip, x, ground(x) + 8, height, width, MIDDLE))
    return strip


def near():
    strip = Strip(LOOK, "near", "dark stalagmites and boulders rising from below; tiles left to right")
    # Everything goes on below the view: seen down a pit, nothing stands on a floor there.
    for x, width, height in [(120, 150, 170), (640, 190, 184), (1010, 130, 160)]:
        strip.wrapped(x, width / 2 + 4, lambda x, width=width, height=height: rock(strip, x, 740, width, height, NEAR))
    for x, height, width, lean in [(40, 170, 100, 6), (260, 144, 84, -8), (470, 200, 110, 10), (820, 156, 90, -6),
                                   (1160, 184, 104, 8)]:
        strip.wrapped(x, width / 2 + 10, lambda x, height=height, width=width, lean=lean: stalagmite(
            strip, x, 700, height, width, NEAR, lean, blunt=0.4))
    return strip


def strips():
    return [underground_sky(), far(), middle(), near()]
