"""Draws one moment of a written timeline as SVG, for the intro video and for looking clips over."""
import math

from art.draw import blend, box, clip, define, warp

OVERSHOOT = 1.70158
UNTINTED = 0xffffff


def _bounce(t):
    centre, floor = next(arc[1:] for arc in ((1, 0, 0), (2, 1.5, .75), (2.5, 2.25, .9375), (3, 2.625, .984375))
                         if t * 2.75 < arc[0])
    return (t * 2.75 - centre) ** 2 + floor


EASINGS = {
    "linear": lambda t: t,
    "hold": lambda t: 0,
    "quadIn": lambda t: t * t,
    "quadOut": lambda t: t * (2 - t),
    "quadInOut": lambda t: 2 * t * t if t < .5 else 1 - 2 * (1 - t) ** 2,
    "sineInOut": lambda t: (1 - math.cos(math.pi * t)) / 2,
    "backIn": lambda t: t * t * ((OVERSHOOT + 1) * t - OVERSHOOT),
    "backOut": lambda t: 1 - EASINGS["backIn"](1 - t),
    "bounceOut": _bounce,
    "elasticOut": lambda t: 2 ** (-10 * t) * math.sin((t - .075) * math.tau / .3) + 1,
}


def _span(track, frame):
    """The two values around `frame` and the eased share of the way between them."""
    if not isinstance(track, list):
        return track, track, 0
    for (start, value, *easing), (end, target, *_) in zip(track, track[1:]):
        if frame < end:
            return value, target, EASINGS[easing[0] if easing else "linear"](max(0, frame - start) / (end - start))
    return track[-1][1], track[-1][1], 0


def _number(track, frame):
    value, target, share = _span(track, frame)
    return value + (target - value) * share


def _tinted(track, frame, art):
    value, target, share = _span(track, frame)
    r, g, b = (((value >> bits & 255) * (1 - share) + (target >> bits & 255) * share) / 255 for bits in (16, 8, 0))
    key = define('<filter id="@" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
                 f'<feColorMatrix values="{r} 0 0 0 0 0 {g} 0 0 0 0 0 {b} 0 0 0 0 0 1 0"/></filter>')
    return f'<g filter="url(#{key})">{art}</g>'


def still(timelines, root, frame, picture):
    """`root` at `frame`, as if its nested clips had been playing from the start; labelled ones stand still.

    `picture(region)` draws a region around its pivot.
    """
    def draw_timeline(name):
        timeline = timelines[name]
        moment = 1 if timeline["labels"] else (frame - 1) % timeline["frames"] + 1
        return "".join(draw(layer, moment) for layer in timeline["layers"])

    def draw(layer, moment):
        first, last = layer.get("frames", (1, math.inf))
        x, y, turn = (_number(layer.get(track, 0), moment) for track in ("x", "y", "rotation"))
        wide, high, alpha = (_number(layer.get(track, 1), moment) for track in ("scaleX", "scaleY", "alpha"))
        if not first <= moment < last + 1 or alpha <= 0 or abs(wide * high) < 1e-5:
            return ""
        if "region" in layer:
            art = picture(_span(layer["region"], math.floor(moment))[0])
        elif "timeline" in layer:
            art = draw_timeline(layer["timeline"])
        else:
            art = "".join(draw(child, moment) for child in layer["layers"])
        if layer.get("tint", UNTINTED) != UNTINTED:
            art = _tinted(layer["tint"], moment, art)
        if "clip" in layer:
            art = clip(box(*layer["clip"]), art)
        art = warp(f"translate({x:f} {y:f}) rotate({turn:f}) scale({wide:f} {high:f})", art)
        if alpha < 1:
            art = f'<g opacity="{alpha:f}">{art}</g>'
        return blend("screen", art) if layer.get("blend") == "add" else art

    return draw_timeline(root)
