"""The game's configuration: heroes, powers, shop, campaign, events and tuning."""
