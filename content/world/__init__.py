"""Pictures of the people and places of the game."""
