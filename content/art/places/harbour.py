"""The fishing port."""
import random

from art.draw import (CORAL, CREAM, GOLD, INK, NAVY, WHITE, at, box, brush, cel, dark, fill, glow, inked, light, line,
                      linear, oval, poly)
from art.places.common import HALF, band, bunting, cloud, solid

SKY = ("#1f7ae8", "#4ab8f8", "#a8e8ff", "#fff4d0")
GRASS = ("#3fa044", "#78cc3c", "#3a9a3c")
PATCHES = "#d8b868"


def lighthouse():
    """Standing on the origin; the lamp is at y = -262."""
    tower = "M-40 0L-24-230H24L40 0Z"
    stripes = fill("M-50-40L50-70v-44L-50-84ZM-50-134L50-164v-40L-50-174Z", CORAL)
    openings = fill("M-10 0V-24Q0-38 10-24V0Z" + box(-6, -132, 12, 18, 6) + box(-5, -212, 10, 16, 5), NAVY)
    return (solid(tower, CREAM, stripes + openings) + inked(box(-19, -282, 38, 44), linear(WHITE, GOLD), 2.5, NAVY)
            + line("M-7-282v44M7-282v44M-34-250H34M-34-250v14M34-250v14M-17-250v14M17-250v14", NAVY, 2.5)
            + solid(box(-37, -238, 74, 11, 3), NAVY) + solid("M-27-282Q-14-306 0-314Q14-306 27-282Z", CORAL)
            + fill(oval(0, -318, 5), GOLD))


def rocks():
    return (solid("M-130 30L-104-4L-60-14L-30-4L40-12L86 0L124 30Z", "#8a86b4",
                  brush("-60 -12 -52 10 -70 28,40 -10 30 10 50 28", 4, "#5a5690"))
            + brush("-150 32 0 26 146 32", 9, WHITE, .85))


def boat(colour):
    return (solid("M4-96Q44-56 54-16H4Z", WHITE) + solid("M-4-80Q-22-44-42-16H-4Z", light(colour, .3))
            + solid("M-52-10H60Q50 10 34 12H-36Q-48 6-52-10Z", colour, shade=(0, -6))
            + brush("-70 14 0 12 76 14", 6, WHITE, .8))


def gull():
    wings = "M0 0Q-18-30-54-16Q-24-14-8 10Q0 16 8 10Q26-16 56-22Q20-34 0 0Z"
    return (inked("M6 2L20 6L6 10Z", GOLD, 1.5)
            + cel(wings, WHITE, fill("M-60-30H-38V0H-60ZM40-34H60V0H40Z", "#6a70a8"), (0, -4), rim=0, ink=2))


def swell(depth, count, alpha=.5):
    rng = random.Random(2)
    crests = ((rng.uniform(-HALF, HALF), rng.uniform(8, depth)) for _ in range(count))
    return "".join(brush(f"{x:.0f} {y:.0f} {x + 14 + y / 14:.0f} {y - 4:.0f} {x + 28 + y / 7:.0f} {y:.0f}", 2
                         + y / 110, WHITE, alpha)
                   for x, y in crests)


def far():
    headland = "M-460 0V-120Q-380-190-290-130Q-220-150-150-70Q-90-40-30 0Z"
    village = "".join(fill(box(x, y, 22, 16), "#f0f6ff")
                      + fill(poly([(x - 3, y), (x + 11, y - 11), (x + 25, y)]), "#f0a090")
                      for x, y in ((-330, -70), (-290, -50), (-250, -76), (-210, -36), (-168, -24), (-256, -26)))
    return (glow(-90, -330, 260, 260, "#fffbd0") + fill(oval(-90, -330, 46), "#fffdf0")
            + cloud(-300, -250, 1.4) + cloud(250, -380, 1.6) + cloud(40, -130, 1) + cloud(380, -150, 1.2)
            + cloud(-180, -500, 1.1)
            + fill("M120 0Q260-90 460-60V0Z", "#8ccce0") + fill(headland, linear("#6cc8a8", "#78b8d8")) + village
            + band(0, 860, linear("#7adcf0", (.18, "#28aae8"), "#1668c8")) + swell(460, 90)
            + at(118, 40, rocks() + lighthouse(), .92) + at(-110, 90, boat(CORAL), .6)
            + at(-30, 250, boat(GOLD), .9, -3)
            + at(300, 170, boat("#19a866"), .7))


def house(width, height, colour, roof):
    panes = "".join(inked(box(x - 11, y, 22, 30, 4), linear("#c8f0ff", "#5aa0e0"), 3, WHITE)
                    + fill(box(x - 15, y + 32, 30, 6, 2), roof)
                    for x in (width * .28, width * .72) for y in range(24 - height, -110, 60))
    strip = (width - 16) / 6
    awning = "".join(fill(f"M{8 + i * strip} -104h{strip}v22q{-strip / 2} 12 {-strip} 0Z", WHITE if i % 2 else roof)
                     for i in range(6))
    gable = poly([(-9, -height), (width / 2, -height - 62), (width + 9, -height)])
    return (solid(box(0, -height, width, height), colour, panes
                  + fill(box(18, -84, width - 36, 84), dark(colour, .55)) + awning)
            + solid(gable, roof, inked(oval(width / 2, -height - 22, 8), CREAM, 2, dark(roof))))


def crane():
    girders = ("M-30 0L-16-300H16L30 0M-28-40L25-100L-23-160L20-220L-17-280"
               "M70-300H-190L0-362L70-300M0-362V-300M-60-300L-90-332L-120-300")
    crate = solid(box(-204, -196, 68, 44, 3), CORAL,
                  line("M-190-190v32m14-32v32m14-32v32m14-32v32", dark(CORAL, .3), 3))
    return (line("M-170-300V-220l-26 24m26-24l26 24", NAVY, 2.5) + crate + line(girders, "#8a4a20", 12)
            + line(girders, "#ffb830", 7)
            + solid(box(-34, -296, 60, 44, 6), "#ffb830", fill(box(-28, -288, 26, 20, 3), "#c8f0ff")))


def near():
    ribs = line("".join(f"M{x} -200V0" for x in range(170, 470, 14)), INK, 3, .18)
    containers = "".join(solid(box(x, y, 130, 58, 3), colour, ribs) for x, y, colour in
                         ((190, -98, "#2a86f5"), (324, -98, "#19a866"), (270, -158, "#ff8a3a")))
    joints = line("M-460-22H460" + "".join(f"M{x} -42v20m30 0v22" for x in range(-450, 460, 60)), "#a08878", 2)
    buoy = (line(oval(0, -22, 14), INK, 13) + line(oval(0, -22, 14), WHITE, 9)
            + line("M-14-22h.1M14-22h.1M0-36h.1M0-8h.1", CORAL, 9))
    bollards = "".join(solid(f"M{x - 8} -42v-18q-10-12 8-12q18 0 8 12v18Z", NAVY) for x in (-80, 120))
    return (at(340, -40, crane()) + containers + at(-466, -30, house(112, 300, "#ffd060", "#e05038"))
            + at(-354, -30, house(108, 250, "#ff9a88", "#3a58b0"))
            + at(-246, -30, house(104, 190, "#78dcc8", "#e05038"))
            + bollards + solid(box(-470, -42, 940, 44), "#e8d4b4", joints, (0, -7)) + at(20, 0, buoy))


def overhead():
    return (bunting((-470, 10), (470, 40), 50, 16) + bunting((-470, 330), (-120, -10), 50, 7)
            # A short swag on the right, which keeps clear of the act's title on the map.
            + bunting((170, -10), (470, -10), 30, 6)
            + at(-150, 380, gull(), .9, -10) + at(-40, 420, gull(), .55, 8) + at(230, 400, gull(), .7, 6, flip=True))
