"""The castle look, inside its stone halls: the dark beyond, a back wall of great arches,
pillars with small wall lamps and faded banners, fallen stones and broken columns near by.
No flame stands where the hero runs: fire in a castle is a thing that hurts."""
import math

from stripkit import H, W, Strip, circle, num, polygon, sky, stroke

LOOK = "castle"
ARCH_SPACING, ARCH_RADIUS, ARCH_SPRING = 320, 100, 360  # the far wall's arches, in units
PILLAR = ("#4e4764", "#625a7a", "#433c58", "#332c46")
BANNER = ("#4a3f6e", "#5c5184", "#3c335c", "#2e2744")
TRIM = "#9c927e"
IRON = ("#3a3448", "#524a66", "#231d30")
RUBBLE = ("#4a4458", "#625b74", "#3a3448", "#262032")


HALLS = [(0, "#1c1728"), (0.6, "#2a2238"), (1, "#3a3048")]  # the dark beyond the arches, top to bottom


def castle_sky():
    return sky(LOOK, "the dark of the halls beyond the arches", HALLS)


def far_window(strip, cx):
    """A tall narrow window far off in the hall beyond an arch, dimly lit by the night."""
    top, width, height = ARCH_SPRING - 60, 34, 170
    half = width / 2
    d = ("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z"
         % tuple(num(v) for v in (cx - half, top + height, cx - half, top + half, half, half, cx + half, top + half,
                                  cx + half, top + height)))
    strip.add('<path d="%s" fill="#39405e"%s/>' % (d, stroke("#2a2438", 4)))
    strip.add('<path d="M%s %s L%s %s M%s %s L%s %s" fill="none" stroke="#2a2438" stroke-width="4"/>'
              % tuple(num(v) for v in (cx, top + 4, cx, top + height, cx - half, top + height * 0.5, cx + half,
                                       top + height * 0.5)))


def arch_half_width(y, radius):
    """How wide an arch opening is at height y, either side of its middle."""
    if y >= ARCH_SPRING:
        return radius
    rise = ARCH_SPRING - y
    return (radius * radius - rise * rise) ** 0.5 if rise < radius else None


def arch_opening(cx, radius):
    """An arch's opening as a path drawn against the wall's direction, so that it cuts
    a hole in the wall it follows in the same path."""
    return ("M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s Z"
            % tuple(num(v) for v in (cx + radius, H + 10, cx + radius, ARCH_SPRING, radius, radius, cx - radius,
                                     ARCH_SPRING, cx - radius, H + 10)))


def wall_segments(y, margin):
    """The stretches of wall at height y, between the arches and `margin` clear of them."""
    spans, x = [], -10.0
    for cx in range(ARCH_SPACING // 2, W, ARCH_SPACING):
        half = arch_half_width(y, ARCH_RADIUS + margin)
        if half is None:
            continue
        spans.append((x, cx - half))
        x = cx + half
    spans.append((x, W + 10.0))
    return [(a, b) for a, b in spans if b - a > 4]


def in_wall(x, y, margin):
    return any(a <= x <= b for a, b in wall_segments(y, margin))


def far():
    strip = Strip(LOOK, "far", "the back wall, great arches opening on the dark halls beyond; tiles left to right")
    arches = range(ARCH_SPACING // 2, W, ARCH_SPACING)
    # Opaque all over, the halls beyond painted in: a strip without see-through parts is
    # copied without blending, which keeps a castle's frame as cheap as a green one.
    beyond = strip.vertical_gradient("halls", 0, H, HALLS)
    strip.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, beyond))
    for cx in arches:
        far_window(strip, cx)
    wall = "M-10 -10 L%d -10 L%d %d L-10 %d Z " % (W + 10, W + 10, H + 10, H + 10)
    strip.add(path_with(wall + " ".join(arch_opening(cx, ARCH_RADIUS) for cx in arches), "#3e3650"))
    course = 48
    for row, y in enumerate(range(course, H, course)):
        for a, b in wall_segments(y, 26):
            strip.add('<path d="M%s %s L%s %s" stroke="#332c44" stroke-width="3"/>' % (num(a), y, num(b), y))
        offset = 64 if row % 2 else 0
        for x in range(offset, W + 1, 128):
            if in_wall(x, y - course, 32) and in_wall(x, y, 32):
                strip.add('<path d="M%s %s L%s %s" stroke="#332c44" stroke-width="3"/>' % (x, y - course + 2, x, y - 2))
        for a, b in wall_segments(y - 8, 26):
            strip.add('<path d="M%s %s L%s %s" stroke="#463e5a" stroke-width="3" stroke-opacity="0.8"/>'
                      % (num(a + 4), y - course + 6, num(b - 4), y - course + 6))
    for cx in arches:
        ring = ARCH_RADIUS + 24
        band = ("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s L%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s Z"
                % tuple(num(v) for v in (cx - ring, H + 10, cx - ring, ARCH_SPRING, ring, ring, cx + ring, ARCH_SPRING,
                                         cx + ring, H + 10, cx + ARCH_RADIUS, H + 10, cx + ARCH_RADIUS, ARCH_SPRING,
                                         ARCH_RADIUS, ARCH_RADIUS, cx - ARCH_RADIUS, ARCH_SPRING, cx - ARCH_RADIUS,
                                         H + 10)))
        strip.add(path_with(band, "#4a4260"))
        for i in range(1, 8):
            angle = math.pi * i / 8
            ox, oy = math.cos(angle), -math.sin(angle)
            strip.add('<path d="M%s %s L%s %s" stroke="#3a3350" stroke-width="3"/>'
                      % (num(cx + ox * ARCH_RADIUS), num(ARCH_SPRING + oy * ARCH_RADIUS), num(cx + ox * ring),
                         num(ARCH_SPRING + oy * ring)))
        strip.add('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="#5a5274" stroke-width="4"/>'
                  % (num(cx - ring + 6), num(ARCH_SPRING - 4), num(ring - 6), num(ring - 6), num(cx), num(ARCH_SPRING - ring + 2)))
        strip.add('<path d="M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s" fill="none"%s/>'
                  % (num(cx - ARCH_RADIUS), H + 10, num(cx - ARCH_RADIUS), ARCH_SPRING, ARCH_RADIUS, ARCH_RADIUS,
                     num(cx + ARCH_RADIUS), ARCH_SPRING, num(cx + ARCH_RADIUS), H + 10, stroke("#2c2538", 3)))
        strip.add('<path d="M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s" fill="none"%s/>'
                  % (num(cx - ring), H + 10, num(cx - ring), ARCH_SPRING, ring, ring, num(cx + ring), ARCH_SPRING,
                     num(cx + ring), H + 10, stroke("#2c2538", 3)))
    return strip


def path_with(d, fill):
    return '<path d="%s" fill="%s"/>' % (d, fill)


def flame(strip, x, y, size):
    """A torch's flame over its bowl at (x, y), with the light it throws around it."""
    for r, opacity in [(46, 0.06), (30, 0.08)]:
        strip.add(circle(x, y - 18 * size, r * size, "#ffc25a", ' fill-opacity="%s"' % opacity))
    outer = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
             % tuple(num(v) for v in (x - 13 * size, y, x - 16 * size, y - 18 * size, x - 4 * size, y - 26 * size,
                                      x + 1 * size, y - 44 * size, x + 10 * size, y - 28 * size, x + 18 * size,
                                      y - 16 * size, x + 13 * size, y)))
    strip.add('<path d="%s" fill="#ffb02e"%s/>' % (outer, stroke("#b8700f", 2.5)))
    strip.add('<path d="M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" fill="#fff2a8"/>'
              % tuple(num(v) for v in (x - 6 * size, y, x - 8 * size, y - 10 * size, x - 1 * size, y - 16 * size,
                                       x + 1 * size, y - 26 * size, x + 6 * size, y - 16 * size, x + 9 * size,
                                       y - 8 * size, x + 6 * size, y)))


def sconce(strip, x, y):
    """An iron bracket on a pillar holding a burning bowl."""
    iron, light, ink = IRON
    strip.add('<path d="M%s %s L%s %s L%s %s" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round" '
              'stroke-linejoin="round"/>' % (num(x), num(y + 40), num(x), num(y + 14), num(x), num(y + 6), ink))
    strip.add('<path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
              % (num(x), num(y + 40), num(x), num(y + 10), iron))
    flame(strip, x, y, 0.7)
    strip.add('<path d="M%s %s L%s %s Q%s %s %s %s Z" fill="%s"%s/>'
              % tuple([num(v) for v in (x - 13, y - 2, x + 13, y - 2, x, y + 16, x - 13, y - 2)] + [iron, stroke(ink, 3)]))


def pillar(strip, x, width):
    fill, light, shade, ink = PILLAR
    half = width / 2
    strip.add('<rect x="%s" y="-10" width="%s" height="560" fill="%s"/>' % (num(x - half), num(width), fill))
    strip.add('<rect x="%s" y="-10" width="%s" height="560" fill="%s"/>' % (num(x + half * 0.35), num(half * 0.65), shade))
    strip.add('<rect x="%s" y="-10" width="%s" height="560" fill="%s"/>' % (num(x - half + 8), num(8), light))
    strip.add('<path d="M%s -10 L%s 550 M%s -10 L%s 550" fill="none"%s/>'
              % (num(x - half), num(x - half), num(x + half), num(x + half), stroke(ink, 3)))
    for y, grow, height in [(150, 8, 22), (528, 10, 30), (556, 18, 70)]:
        strip.add('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="%s"%s/>'
                  % (num(x - half - grow), y, num(width + 2 * grow), height, fill, stroke(ink, 3)))
        strip.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
                  % (num(x - half - grow + 5), y + 5, num(width + 2 * grow - 10), 4, light))
    sconce(strip, x, 300)


def banner(strip, x, top, width, length):
    """A long banner hanging from a rod, its foot cut into two points, a leaf sewn on it."""
    fill, light, shade, ink = BANNER
    half = width / 2
    cloth = [(x - half, top), (x + half, top), (x + half, top + length), (x, top + length - 26), (x - half, top + length)]
    strip.add(polygon(cloth, fill))
    strip.add(polygon([(x + half * 0.4, top), (x + half, top), (x + half, top + length), (x + half * 0.4, top + length - 16)],
                      shade))
    strip.add(polygon([(x - half + 8, top + 4), (x - half + 14, top + 4), (x - half + 14, top + length - 16),
                       (x - half + 8, top + length - 12)], light))
    leaf = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
            % tuple(num(v) for v in (x, top + length * 0.58, x - 26, top + length * 0.48, x - 14, top + length * 0.3, x,
                                     top + length * 0.24, x + 14, top + length * 0.3, x + 26, top + length * 0.48, x,
                                     top + length * 0.58)))
    strip.add('<path d="%s" fill="%s"%s/>' % (leaf, TRIM, stroke(ink, 2.5)))
    strip.add('<path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>'
              % (num(x), num(top + length * 0.56), num(x), num(top + length * 0.3), ink))
    strip.add('<path d="M%s %s L%s %s L%s %s L%s %s L%s %s" fill="none"%s/>'
              % tuple([num(v) for v in (x - half, top, x - half, top + length, x, top + length - 26, x + half,
                                        top + length, x + half, top)] + [stroke(ink, 3)]))
    strip.add('<path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
              % (num(x - half - 12), num(top), num(x + half + 12), num(top), TRIM))
    strip.add('<path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
              % (num(x - half - 12), num(top + 4), num(x + half + 12), num(top + 4), ink))


def middle():
    strip = Strip(LOOK, "middle", "pillars with small wall lamps, banners between them; tiles left to right")
    # Two pillars a strip: the edge of a picture is blended as it is drawn, and a pillar's
    # edges run the height of the view.
    for x in (0, 640, 1280):
        pillar(strip, x, 76)
    for x, length in [(320, 230), (960, 200)]:
        banner(strip, x, 60, 76, length)
    return strip


def block(strip, x, base, width, height, tilt, colours):
    """A cut stone fallen from the walls, sitting on `base`, turned by `tilt` degrees."""
    fill, light, shade, ink = colours
    w, h = width / 2, height
    strip.add('<g transform="translate(%s %s) rotate(%s)">' % (num(x), num(base), tilt))
    strip.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="5" fill="%s"/>' % (num(-w), num(-h), num(width), num(h + 6), fill))
    strip.add('  <rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (num(w * 0.45), num(-h + 4), num(w * 0.5), num(h + 2), shade))
    strip.add('  <path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
              % (num(-w + 8), num(-h + 8), num(w * 0.3), num(-h + 8), light))
    strip.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="5" fill="none"%s/>'
              % (num(-w), num(-h), num(width), num(h + 6), stroke(ink, 3)))
    strip.add("</g>")


def stump(strip, x, base, width, height, colours):
    """What is left of a column: a fluted drum with a jagged broken top, on a square foot."""
    fill, light, shade, ink = colours
    w = width / 2
    top = base - height
    jag = [(x - w, top + 14), (x - w * 0.55, top + 2), (x - w * 0.2, top + 16), (x + w * 0.15, top - 4),
           (x + w * 0.5, top + 12), (x + w, top + 6)]
    body = [(x - w, base + 10)] + jag + [(x + w, base + 10)]
    strip.add(polygon(body, fill))
    strip.add(polygon([(x + w * 0.4, base + 10), (x + w * 0.4, top + 10), (x + w * 0.5, top + 12), (x + w, top + 6),
                       (x + w, base + 10)], shade))
    for f in (-0.6, -0.2, 0.2):
        strip.add('<path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                  % (num(x + f * w), num(top + 22), num(x + f * w), num(base), shade))
    strip.add('<path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
              % (num(x - w * 0.8), num(top + 24), num(x - w * 0.8), num(base - 6), light))
    strip.add(polygon(body, "none", stroke(ink, 3)))
    strip.add('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="%s"%s/>'
              % (num(x - w - 14), num(base - 22), num(width + 28), 40, fill, stroke(ink, 3)))
    strip.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (num(x - w - 8), num(base - 17), num(width + 16), 4, light))


def heap(strip, x, top, width):
    """A heap of rubble from below the view up to `top`, where fallen stones lie."""
    half = width / 2
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
         % tuple(num(v) for v in (x - half, H + 10, x - half * 0.8, top + 30, x - half * 0.4, top, x, top,
                                  x + half * 0.4, top, x + half * 0.8, top + 30, x + half, H + 10)))
    strip.add('<path d="%s" fill="%s"%s/>' % (d, RUBBLE[2], stroke(RUBBLE[3], 3)))


def near():
    strip = Strip(LOOK, "near", "fallen stones and broken columns rising from below; tiles left to right")
    # Everything goes on below the view: seen down a pit, nothing stands on a floor there.
    for x, width in [(120, 300), (520, 260), (1090, 320)]:
        strip.wrapped(x, width / 2, lambda x, width=width: heap(strip, x, 604, width))
    for x, width, height in [(210, 64, 214), (860, 72, 164)]:
        strip.wrapped(x, width / 2 + 16, lambda x, width=width, height=height: stump(strip, x, 704, width, height, RUBBLE))
    stones = [(90, 640, 96, 60, -6), (150, 612, 60, 40, 8), (480, 644, 110, 64, 4), (560, 626, 70, 44, -10),
              (520, 590, 58, 38, 6), (1000, 642, 100, 58, -4), (1080, 630, 64, 42, 12), (1200, 646, 90, 56, 3)]
    for x, base, width, height, tilt in stones:
        strip.wrapped(x, width / 2 + 12, lambda x, base=base, width=width, height=height, tilt=tilt: block(
            strip, x, base, width, height, tilt, RUBBLE))
    return strip


def strips():
    return [castle_sky(), far(), middle(), near()]
