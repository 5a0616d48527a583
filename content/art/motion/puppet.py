"""Footballers in motion: the rig's skeleton, tweened from pose to pose."""
from dataclasses import replace

from art.cast import POSES
from art.motion.timeline import group, show
from art.rig import Piece, skeleton


def pose(name, **changes):
    return replace(POSES[name], **changes)


def puppet(hero, moves, zoom, mirrored=False, **fields):
    """A layer pivoted at the hips. `moves` are (frame, pose or its name) keys, with an easing if not sineInOut."""
    frames = [move[0] for move in moves]
    easings = [move[2] if len(move) > 2 else "sineInOut" for move in moves]
    trees = [skeleton(hero, POSES.get(move[1], move[1]), mirrored) for move in moves]
    # Faces and hands cannot be tweened, so they change shortly before the pose that calls for them is reached.
    swaps = [frames[0], *(max(earlier + .5, later - 3) for earlier, later in zip(frames, frames[1:]))]

    def tween(parts):
        if isinstance(parts[0], Piece):
            return show([(frame, part._replace(sharpness=round(zoom * 1.8, 2))) for frame, part in zip(swaps, parts)])
        turns = [(frame, joint.turn, easing) for frame, joint, easing in zip(frames, parts, easings)]
        return group(*map(tween, zip(*(joint.parts for joint in parts))), x=parts[0].x, y=parts[0].y, rotation=turns)

    return group(group(tween(trees), scaleX=-zoom if mirrored else zoom, scaleY=zoom), **fields)


def running(first, last, period=14, mood="ready"):
    """The moves of a run, stride after stride."""
    cycle = (("run", "quadIn"), ("far_step", "quadOut"), ("stride", "quadIn"), ("near_step", "quadOut"))
    return [(first + i * period / 4, pose(cycle[i % 4][0], mood=mood), cycle[i % 4][1])
            for i in range(int((last - first) * 4 / period) + 1)]


def alternating(first, last, period, *poses):
    """Moves that go round `poses` once every `period` frames."""
    step = period / len(poses)
    return [(first + i * step, poses[i % len(poses)]) for i in range(int((last - first) / step + 1e-6) + 1)]
