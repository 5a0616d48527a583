"""The textures that every screen shares. They are loaded once, at start-up."""
