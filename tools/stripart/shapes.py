"""Things more than one look puts on its strips: clouds, mountains with their shading,
pines, crystals, rocks. Each function adds its shape to a strip at one place; the caller
repeats it across the strip's edge with Strip.wrapped."""
from stripkit import circle, num, polygon, pts, stroke


def cloud(strip, x, y, size, fill, rim, shade):
    """A round cloud: a rim a little larger than the puffs, the puffs, a flat shaded base."""
    puffs = [(-46, 12, 0.62), (-18, -6, 0.78), (18, 0, 0.66), (44, 14, 0.5)]
    for dx, dy, r in puffs:
        strip.add(circle(x + dx * size, y + dy * size, r * 52 * size + 2.5, rim))
    for dx, dy, r in puffs:
        strip.add(circle(x + dx * size, y + dy * size, r * 52 * size, fill))
    strip.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>'
              % (num(x), num(y + 28 * size), num(70 * size), num(9 * size), shade))


def mountain_faces(strip, peaks, height_of, shade, cap=None, cap_shade=None, cap_depth=56):
    """The shaded right face of each peak and, with `cap`, a cap of snow on its tip
    with a dripping lower edge. `peaks` are the (x, top, slope) of the skyline."""
    from stripkit import W
    for px, top, slope in peaks:
        for shift in (-W, 0, W):
            x0 = px + shift
            if x0 < -400 or x0 > W + 400:
                continue
            own = lambda x: top + slope * (((x - x0) ** 2 + 196) ** 0.5 - 14)
            right = [x0]
            while abs(own(right[-1] + 8) - height_of(right[-1] + 8)) < 0.5 and own(right[-1] + 8) < top + 260:
                right.append(right[-1] + 8)
            flank = [(x, own(x)) for x in right]
            if len(flank) > 3:
                crease = (x0 + (right[-1] - x0) * 0.22, flank[-1][1])
                strip.add(polygon(flank + [crease], shade))
            if cap:
                half = 0
                while own(x0 + half) < top + cap_depth:
                    half += 4
                edge = []
                for i in range(9):
                    x = x0 + half - i * half / 4
                    y = top + cap_depth - (0 if i % 2 == 0 else 16)
                    edge.append((x, min(max(y, height_of(x) + 4), own(x) + 40)))
                upper = [(x, height_of(x)) for x in range(int(x0 - half), int(x0 + half) + 1, 4)]
                strip.add(polygon(upper + edge, cap))
                if cap_shade:
                    right_upper = [(x, y) for x, y in upper if x >= x0 + 2]
                    right_edge = [(x, y) for x, y in edge if x >= x0 + 2]
                    strip.add(polygon([(x0 + 2, top + 4)] + right_upper + right_edge + [(x0 + 8, top + cap_depth * 0.55)],
                                      cap_shade))


def pine(strip, x, base, height, colours, snow=None, trunk="#6b4a3a"):
    """A pine of three tiers standing on `base`, `height` tall; colours are
    (fill, highlight, shade, outline). With `snow`, each tier carries snow on its top."""
    fill, light, shade, ink = colours
    width = height * 0.34
    strip.add('<rect x="%s" y="%s" width="%s" height="%s" rx="2" fill="%s"%s/>'
              % (num(x - width * 0.12), num(base - height * 0.2), num(width * 0.24), num(height * 0.2 + 2), trunk,
                 stroke(ink, 2.5)))
    canopy_top, canopy = base - height, height * 0.85
    for top_f, bottom_f, width_f in [(0.38, 1.0, 1.0), (0.18, 0.72, 0.8), (0.0, 0.44, 0.58)]:
        top, bottom, half = canopy_top + top_f * canopy, canopy_top + bottom_f * canopy, width * width_f
        tier = [(x, top), (x + half, bottom), (x + half * 0.5, bottom + 5), (x, bottom + 3),
                (x - half * 0.5, bottom + 5), (x - half, bottom)]
        strip.add(polygon(tier, fill))
        strip.add(polygon([(x + 1, top + 4), (x + half - 2, bottom - 1), (x + half * 0.5, bottom + 3),
                           (x + half * 0.1, bottom + 2)], shade))
        strip.add('<path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                  % (num(x - half * 0.2), num(top + (bottom - top) * 0.3), num(x - half * 0.55),
                     num(top + (bottom - top) * 0.75), light))
        if snow:
            depth = (bottom - top) * 0.45
            cap = [(x, top), (x + half * 0.48, top + depth), (x + half * 0.3, top + depth - 5),
                   (x + half * 0.1, top + depth + 1), (x - half * 0.12, top + depth - 5),
                   (x - half * 0.3, top + depth + 2), (x - half * 0.48, top + depth)]
            strip.add(polygon(cap, snow))
        strip.add(polygon(tier, "none", stroke(ink, 2.5)))


def crystal(strip, x, base, height, lean, colours, width=None):
    """A pointed crystal standing on `base` and leaning by `lean` units at its tip; colours
    are (fill, highlight, shade, outline)."""
    fill, light, shade, ink = colours
    half = width if width else height * 0.2
    tip = (x + lean, base - height)
    body = [(x - half, base), (x - half + lean * 0.75, base - height * 0.72), tip,
            (x + half + lean * 0.75, base - height * 0.72), (x + half, base)]
    strip.add(polygon(body, fill))
    strip.add(polygon([(x + lean * 0.2, base), (x + lean * 0.9, base - height * 0.74), tip,
                       (x + half + lean * 0.75, base - height * 0.72), (x + half, base)], shade))
    strip.add('<path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
              % (num(x - half * 0.5 + lean * 0.1), num(base - height * 0.12), num(x - half * 0.5 + lean * 0.7),
                 num(base - height * 0.66), light))
    strip.add(polygon(body, "none", stroke(ink, 2.5)))


def rock(strip, x, base, width, height, colours, flat_top=False):
    """A rounded boulder sitting on `base`; colours are (fill, highlight, shade, outline)."""
    fill, light, shade, ink = colours
    w, h = width / 2, height
    if flat_top:
        outline = [(x - w, base + 4), (x - w * 0.95, base - h * 0.7), (x - w * 0.7, base - h),
                   (x + w * 0.6, base - h * 0.98), (x + w * 0.92, base - h * 0.75), (x + w, base + 4)]
        d = "M" + " L".join("%s %s" % (num(a), num(b)) for a, b in outline) + " Z"
    else:
        d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
             % tuple(num(v) for v in (x - w, base + 4, x - w, base - h * 0.9, x - w * 0.3, base - h, x + w * 0.1, base - h,
                                      x + w * 0.8, base - h, x + w, base - h * 0.6, x + w, base + 4)))
    strip.add('<path d="%s" fill="%s"/>' % (d, fill))
    strip.add('<path d="M%s %s C%s %s %s %s %s %s L%s %s Z" fill="%s"/>'
              % tuple(list(num(v) for v in (x + w * 0.15, base + 4, x + w * 0.55, base - h * 0.35, x + w * 0.7,
                                              base - h * 0.7, x + w * 0.62, base - h * 0.9, x + w, base + 4)) + [shade]))
    strip.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>'
              % (num(x - w * 0.4), num(base - h * 0.72), num(w * 0.22), num(h * 0.1), light))
    strip.add('<path d="%s" fill="none"%s/>' % (d, stroke(ink, 3)))


def bush(strip, x, base, size, colours, snow=None):
    """A round bush of three puffs whose feet go below `base`; colours are (fill,
    highlight, shade, outline). With `snow`, snow lies on each puff."""
    fill, light, shade, ink = colours
    puffs = [(-50, -28, 46), (0, -52, 58), (48, -34, 48)]
    puffs = [(x + dx * size, base + dy * size, r * size) for dx, dy, r in puffs]
    for cx, cy, r in puffs:
        strip.add(circle(cx, cy, r + 3, ink))
    for cx, cy, r in puffs:
        strip.add(circle(cx, cy, r, fill))
    strip.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
              % (num(x - 96 * size), num(base - 10 * size), num(192 * size), num(60), shade))
    for cx, cy, r in puffs:
        if snow:
            left, right = (cx - r * 0.92, cy - r * 0.38), (cx + r * 0.92, cy - r * 0.38)
            drips = [(cx + r * f, cy - r * (0.38 if i % 2 else 0.2)) for i, f in enumerate([0.6, 0.3, 0.0, -0.3, -0.6])]
            d = "M%s %s A%s %s 0 0 1 %s %s L%s Z" % (num(left[0]), num(left[1]), num(r), num(r), num(right[0]),
                                                     num(right[1]), " L".join("%s %s" % (num(a), num(b)) for a, b in drips))
            strip.add('<path d="%s" fill="%s"/>' % (d, snow))
        else:
            strip.add(circle(cx - r * 0.28, cy - r * 0.34, r * 0.33, light))


def scatter(strip, items, half_width, draw):
    """Draws each item (x first) with `draw`, repeated across the strip's edges."""
    for item in items:
        strip.wrapped(item[0], half_width(item), lambda x, item=item: draw(x, *item[1:]))


__all__ = ["cloud", "mountain_faces", "pine", "crystal", "rock", "scatter", "pts"]
