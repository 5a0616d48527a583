"""The content baker. Content modules import their vocabulary from `baker.assets`."""
