"""Every sound and piece of music, synthesised. `catalogue.TRACKS` lists them."""
