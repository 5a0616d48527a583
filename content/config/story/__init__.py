"""The story: a harbour team must win the Velkaro Cup to keep its pitch from being sold."""
from . import cup, harbour, highlands

ACTS = {
    "a1": (harbour.DESCRIPTION, harbour.CHAPTERS),
    "a2": (highlands.DESCRIPTION, highlands.CHAPTERS),
    "a3": (cup.DESCRIPTION, cup.CHAPTERS),
}
