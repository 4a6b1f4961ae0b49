"""The game's models. Each family has a `models()` that yields (name, Model), and fills its own folder of assets."""
