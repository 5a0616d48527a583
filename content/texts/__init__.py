"""The interface's texts. Each folder is one bundle, which the game loads as a whole."""
