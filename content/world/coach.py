"""The coach, who narrates the tutorials."""
from dataclasses import replace

from art.cast import COACH, POSES
from art.draw import CORAL, CREAM, GOLD, ROYAL, WHITE, at, box, cel, inked, line, oval, sticker
from art.rig import figure
from baker.assets import picture


def tactics_board():
    plan = line("M-16 22Q-14-8 12-14M4-20L13-14L7-5", CORAL, 3) + line(oval(-16, -16, 5) + oval(14, 20, 5), ROYAL, 2.5)
    return (cel(box(-36, -46, 72, 92, 8), "#b8763a", shade=(4, -4), rim=0) + inked(box(-28, -36, 56, 74, 3), CREAM, 1.5)
            + plan + inked(box(-14, -52, 28, 14, 4), GOLD, 2.5))


def assets():
    pose = replace(POSES["wave"], near_arm=(30, -70, 0, "fist"), head=-4)
    coach = figure(COACH, pose, mirrored=True) + at(62, -6, tactics_board(), turn=14)
    yield picture("app/assets/gui/Sensei_body.png", 350, 490, sticker(WHITE, 4, at(180, 280, coach, 1.04)), trim=True)
