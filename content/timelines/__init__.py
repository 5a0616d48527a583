"""The animated clips and the intro video."""
