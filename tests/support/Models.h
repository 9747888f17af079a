// The game's model singletons and their store, as the tests restart and prepare them.
#pragma once

#include <string>

// Every model singleton destroyed and built again in place, in dependency order.
void rebuildModels();
// Opens levels 1..n (those still closed) through the level models.
void openPassesUpTo(int n);
// Closes the store, deletes its file with the journals beside it and opens it again empty.
bool reopenEmptyStore(const std::string& path);
