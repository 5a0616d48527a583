"""Display texts: each one is written once, with all its languages side by side."""
from dataclasses import dataclass

LANGUAGES = ("en", "es")


@dataclass(frozen=True)
class Text:
    en: str
    es: str

    def format(self, **values):
        """Fills the placeholders in every language; a value may itself be a Text."""
        return Text(*(getattr(self, language).format(**localise(values, language)) for language in LANGUAGES))


def localise(value, language):
    """A copy of a tree of dicts and lists in which every Text has become its string in one language."""
    if isinstance(value, Text):
        return getattr(value, language)
    if isinstance(value, dict):
        return {key: localise(member, language) for key, member in value.items()}
    if isinstance(value, (list, tuple)):
        return [localise(element, language) for element in value]
    return value
