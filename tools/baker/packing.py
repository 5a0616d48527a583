"""Lays rectangles out on atlas pages."""
from baker.recipe import BakeError

PAGE_SIZE = 2048
PADDING = 2
WIDTH_STEP = 8  # between the page widths that are tried


def pack_rectangles(sizes):
    """Turns {name: (width, height)} into pages, each (width, height, {name: (x, y, width, height)}).

    Page widths are tried from the widest down, and the layout of least area wins among those that need no more
    pages than the widest: a page's pixels are memory for as long as its atlas is in use.
    """
    for name, (width, height) in sizes.items():
        if max(width, height) + 2 * PADDING > PAGE_SIZE:
            raise BakeError(f"{name} is {width} x {height} pixels, too large for an atlas")
    widest = _laid_out(sizes, PAGE_SIZE)
    narrowest = max((width for width, _ in sizes.values()), default=0) + 2 * PADDING
    narrower = (_laid_out(sizes, width) for width in range(PAGE_SIZE - WIDTH_STEP, narrowest - 1, -WIDTH_STEP))
    return min((widest, *(layout for layout in narrower if len(layout) == len(widest))), key=_area)


def _area(pages):
    return sum(width * height for width, height, _ in pages)


def _laid_out(sizes, page_width):
    pages = []  # Each is its free rectangles and its regions.
    for name, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        w, h = width + 2 * PADDING, height + 2 * PADDING
        for free, regions in pages:
            if corner := _take(free, w, h):
                break
        else:
            free, regions = [(0, 0, page_width, PAGE_SIZE)], {}
            pages.append((free, regions))
            corner = _take(free, w, h)
        regions[name] = (corner[0] + PADDING, corner[1] + PADDING, width, height)
    return [(max(x + w for x, _, w, _ in regions.values()) + PADDING,
             max(y + h for _, y, _, h in regions.values()) + PADDING, regions) for _, regions in pages]


def _take(free, w, h):
    """Cuts w x h out of the topmost free rectangle that holds it."""
    fitting = [space for space in free if space[2] >= w and space[3] >= h]
    if not fitting:
        return None
    x, y, width, height = space = min(fitting, key=lambda space: (space[1], space[0]))
    free.remove(space)
    free += [(x + w, y, width - w, h), (x, y + h, width, height - h)]
    return x, y
