"""Build steps that turn the art and sound sources in assets/ into game files."""
