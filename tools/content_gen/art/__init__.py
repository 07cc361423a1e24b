"""The game's pictures, each drawn by a function registered under its resource path."""
