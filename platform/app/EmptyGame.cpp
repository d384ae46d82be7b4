// Stands in for the game library until game sources exist.
namespace leapling_empty_game {}
