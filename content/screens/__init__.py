"""Interface art: one module for each screen or folder of textures."""
