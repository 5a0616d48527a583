"""The drawing kit: functions that return SVG, from primitives up to whole figures and panels."""
