#pragma once

// The steps that keep StatsRecord and its file, run by the main window and the deal.

// Loads the record from the statistics file; a short or unreadable file is reported in the
// error box and start-up goes on.
void LoadStats();

// Counts the game in play, if a dealt game is not won, as abandoned with PlacedCount cards on
// the foundations.
void CountAbandonedGame();

// Counts a won game and marks the game won.
void CountWonGame();

// Writes the record to the statistics file. False only when a write failed after the file was
// opened (the error box has been shown): the window must then stay open.
bool SaveStats();

// Asks for confirmation; on Yes zeroes the record and deletes the file, ignoring a failed
// delete. The game flags are left alone.
void ResetStats();
