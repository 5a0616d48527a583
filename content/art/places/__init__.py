"""The places of the story.

Each module draws its layers centred on x = 0 and 920 wide: `far()` around its horizon at y = 0 and down to y = 860,
`near()` standing on y = 0, and `overhead()` hanging from y = 0. `SKY` and `GRASS` are its gradients.
"""
