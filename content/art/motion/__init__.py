"""Animation: timelines as docs/timelines.md describes them, and the parts to build them from."""
