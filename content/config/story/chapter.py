from typing import NamedTuple

from ..text import Text


class Chapter(NamedTuple):
    """The words of one chapter. A line of a scene is the speaker's hero id, the English and the Spanish. The `loss`
    scene plays after a drawn match too, so its lines fit both."""
    name: Text
    description: Text
    opening: list
    win: list
    loss: list
