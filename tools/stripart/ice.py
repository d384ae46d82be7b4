"""The ice look: snowy mountains far away, snowy hills with pines and icicled ice crags,
snow and ice crystals near by."""
from shapes import bush, cloud, mountain_faces, pine
from stripkit import Strip, land, peak_line, polygon, sky, stroke, wave_line, num

LOOK = "ice"
PINE = ("#6aae9c", "#9ad4c0", "#4f9485", "#3a6e66")
NEAR_PINE = ("#4d9484", "#7cc0aa", "#367566", "#1f4a46")
SNOW, SNOW_SHADE = "#f4fbff", "#d3e6f3"
HAZE = "#dcebf6"  # the cold haze over the snow at the height of the ground


def ice_sky():
    return sky(LOOK, "a cold pale sky", [(0, "#8fcdf2"), (0.65, "#cdeeff"), (1, "#eef9ff")])


def far():
    strip = Strip(LOOK, "far", "clouds, snowy mountains and pale foothills; tiles left to right")
    for x, y, size in [(170, 120, 0.9), (610, 190, 0.65), (1010, 100, 1.05)]:
        strip.wrapped(x, 110 * size, lambda x, y=y, size=size: cloud(strip, x, y, size, "#ffffff", "#b3d4ec", "#e2f0fa"))
    peaks = [(90, 360, 0.9), (300, 410, 0.8), (520, 330, 0.95), (760, 415, 0.8), (960, 350, 0.9), (1170, 395, 0.85)]
    line, height_of = peak_line(peaks)
    land(strip, line, "#b9d3ea", None, curved=False)
    mountain_faces(strip, peaks, height_of, "#a6c3de", cap=SNOW, cap_shade="#dbe9f5")
    strip.add('<path d="M%s" fill="none"%s/>' % (" L".join("%s %s" % (num(x), num(y)) for x, y in line),
                                                   stroke("#8fb0cf", 3)))
    hills = wave_line(572, [(3, 14, 0.4), (5, 8, 2.1), (8, 4, 1.0)])
    land(strip, hills, "#e4f0f9", "#a9c7de", highlight="#ffffff")
    return strip


def crag(strip, x, base, height, width):
    """A boulder of blue ice half buried in the hills, snow heaped on it and icicles
    hanging from the snow's brim."""
    half, top = width / 2, base - height
    body = ("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z"
            % tuple(num(v) for v in (x - half, base, x - half * 0.95, base - height * 0.6, x - half * 0.8, top + 8,
                                     x - half * 0.62, top + 8, x + half * 0.62, top + 8, x + half * 0.8, top + 8,
                                     x + half * 0.95, base - height * 0.6, x + half, base)))
    strip.add('<path d="%s" fill="#b3daf0"/>' % body)
    strip.add(polygon([(x + half * 0.25, top + 12), (x + half * 0.7, top + 12), (x + half * 0.9, base - height * 0.5),
                       (x + half, base), (x + half * 0.1, base)], "#93c3e2"))
    strip.add('<path d="M%s %s L%s %s" fill="none" stroke="#e2f4fc" stroke-width="5" stroke-linecap="round"/>'
              % (num(x - half * 0.5), num(top + 40), num(x - half * 0.62), num(base - 24)))
    strip.add('<path d="%s" fill="none"%s/>' % (body, stroke("#5f8fb8", 3)))
    brim = half * 0.78 + 10
    for i, length in enumerate([16, 28, 20, 32, 18, 26, 14]):
        ix = x - brim + 12 + i * (2 * brim - 24) / 6
        strip.add(polygon([(ix - 5, top + 14), (ix + 5, top + 14), (ix, top + 16 + length)], "#e8f7fd",
                          stroke("#5f8fb8", 2)))
    cap = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
           % tuple(num(v) for v in (x - brim, top + 16, x - brim - 6, top + 2, x - half * 0.5, top - 22, x, top - 24,
                                    x + half * 0.5, top - 22, x + brim + 6, top + 2, x + brim, top + 16,
                                    x + brim * 0.4, top + 22, x - brim * 0.4, top + 22, x - brim, top + 16)))
    strip.add('<path d="%s" fill="%s"/>' % (cap, SNOW))
    strip.add('<path d="M%s %s C%s %s %s %s %s %s Z" fill="%s"/>'
              % tuple([num(v) for v in (x + brim * 0.2, top + 20, x + brim, top + 20, x + brim + 5, top + 4,
                                        x + brim * 0.7, top - 9)] + [SNOW_SHADE]))
    strip.add('<path d="%s" fill="none"%s/>' % (cap, stroke("#6f93b3", 3)))


def middle():
    strip = Strip(LOOK, "middle", "snowy hills with pines and icicled ice crags; tiles left to right")
    hills = wave_line(520, [(2, 24, 0.3), (3, 14, 1.9), (5, 6, 0.7)])
    heights = dict(hills)
    crags = [(400, 104, 170), (1010, 84, 140)]
    for x, height, width in crags:
        base = heights[min(heights, key=lambda h: abs(h - x))]
        strip.wrapped(x, width, lambda x, base=base, height=height, width=width: crag(strip, x, base + 30, height, width))
    land(strip, hills, "#e2eff9", "#6f93b3", highlight="#ffffff")
    trees = [(60, 120), (115, 84), (250, 100), (610, 130), (680, 92), (840, 110), (1180, 124), (1235, 88)]
    for x, height in trees:
        base = heights[min(heights, key=lambda h: abs(h - x))] + 14
        strip.wrapped(x, height * 0.4, lambda x, base=base, height=height: pine(strip, x, base, height, PINE, SNOW))
    strip.recede(HAZE, amount=0.55)
    return strip


def near():
    strip = Strip(LOOK, "near", "snow-laden bushes low below the ground and a tall pine now and then; tiles left to right")
    # Seen down a pit, a white-topped bush is a heap of snow to land on: the bushes lie
    # under the ground line and, like the foot of the pines, fade into the cold haze.
    for x in (380, 1020):
        strip.wrapped(x, 80, lambda x: pine(strip, x, 740, 240, NEAR_PINE, SNOW))
    for x, size in [(120, 0.9), (620, 1.05), (820, 0.75), (1200, 0.85)]:
        strip.wrapped(x, 100 * size, lambda x, size=size: bush(strip, x, 744, size, NEAR_PINE, SNOW))
    strip.recede(HAZE, amount=0.7)
    return strip


def strips():
    return [ice_sky(), far(), middle(), near()]
